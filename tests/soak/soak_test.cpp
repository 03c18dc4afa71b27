/*
 * Plays the game at random yet repeatably: a test's dice come from the seed and the test's name,
 * so it gets the same draws whether it runs alone or among others. Act picks a target among the
 * handlers that a press can reach, presses or drags, sometimes types, and pauses. FindsTheWayBack
 * makes the same choice but leans towards ways out, until a hit test shows the board or the
 * sample's button. Both report through Step, which sets the hang alarm anew. The program must be
 * launched before they are called.
 */
#include "soak/soak_test.h"

#include <unistd.h>

#include "engine/ui/input.h"
#include "engine/ui/visible_nodes.h"
#include "framework/ui/game_ui_manager.h"
#include "game/play/touch_item.h"

namespace soak {

using engine::Node, engine::Vec2;

namespace {

constexpr unsigned kHangSeconds = 120;
constexpr int kPressesToGetOut = 250;

double Setting(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stod(text) : fallback;
}

bool IsTracing() {
    return Setting("SOAK_TRACE", 0) != 0;
}

bool LooksLikeAWayOut(std::string name) {
    // tolower is undefined for negative values, which the bytes of a name outside ASCII can be as
    // plain char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("close") != name.npos || name.find("back") != name.npos || name == "play";
}

}  // namespace

uint64_t Seed() {
    return static_cast<uint64_t>(Setting("SOAK_SEED", 1));
}

int Rounds(int brief, int full) {
    // Rounds(100, 40'000) gives 100 when SOAK_PERCENT is unset, 400 at 1 percent and 40,000 at
    // 100. The brief number is the floor.
    return std::max(brief, static_cast<int>(std::ceil(full * Setting("SOAK_PERCENT", 0) / 100)));
}

void Step(const std::string& what) {
    // SIGALRM ends the process by default. A new alarm replaces the one pending, so the time
    // counts from the latest step.
    alarm(kHangSeconds);
    if (IsTracing()) fmt::print(stderr, "step: {}\n", what);
}

void Report(std::string_view what, int64_t count) {
    fmt::print("soak: {}: {}\n", what, count);
}

SoakTest::SoakTest()
    : dice(Seed() ^ std::hash<std::string>()(testing::UnitTest::GetInstance()->current_test_info()->name())) {
    options.configPatch.clear();
    options.runtime.seed = Seed();
    options.runtime.screenSize = glm::ivec2(540, 960);
    options.runtime.quietLog = !IsTracing();
}

SoakTest::~SoakTest() {
    // Otherwise the last step's alarm could go off in a later test that sets none.
    alarm(0);
}

Vec2 SoakTest::Anywhere() {
    const Vec2 size = rt().screenSize();
    return {dice.Range(0.f, size.x), dice.Range(0.f, size.y)};
}

// Draws among the handlers on the screen until it has one that is not covered.
std::optional<SoakTest::Target> SoakTest::PickTarget(bool wantsOut) {
    const std::vector<engine::DrawState> visible = engine::VisibleNodes(engine::Purpose::Pointing);
    // Holds pointers into visible, which must stay unchanged until the choice is made.
    std::vector<const engine::DrawState*> touchable;
    for (const engine::DrawState& state : visible) {
        if (state.node->touchable && state.takesInput) touchable.push_back(&state);
    }
    const auto boundsOf = [](const engine::DrawState* state) {
        return state->toScreen.Bounds(state->rect).Intersect(state->clip);
    };

    std::vector<Target> targets, waysOut;
    for (auto state = touchable.begin(); state != touchable.end(); ++state) {
        const engine::Rect bounds = boundsOf(*state);
        // Keeps clear of the edges: on a node 100 wide the point lies within 45 of the centre.
        const Vec2 point =
            bounds.center() + bounds.size() * Vec2{dice.Range(-0.45f, 0.45f), dice.Range(-0.45f, 0.45f)};
        const auto holdsPoint = [&](const auto* other) { return boundsOf(other).Contains(point); };
        const auto* handler = (*state)->node->GetInParents<engine::PointerHandler>();
        // Later nodes lie on top, so one of them that holds the point would take the press.
        if (!handler || !holdsPoint(*state) || std::any_of(state + 1, touchable.end(), holdsPoint)) continue;

        // The board and the sample's button bring about everything else, so they get more of the presses.
        const Node& node = handler->node();
        const bool isPlay = node.Get<game::TouchItem>() || node.name == "gamePassBtn";
        // Six copies are six chances: one such node beside six others gets half of the draws.
        targets.insert(targets.end(), isPlay ? 6 : 1, {node.Path(), point});
        if (LooksLikeAWayOut(node.name)) waysOut.push_back(targets.back());
    }
    if (targets.empty()) return std::nullopt;
    return dice.Pick(wantsOut && !waysOut.empty() ? waysOut : targets);
}

void SoakTest::Act() {
    if (rt().input().focusedField() && !dice.OneIn(3)) {
        // Among these are markup, format marks, bytes that are not valid UTF-8 and 300 digits, to
        // strain whatever handles the text.
        const std::string text =
            dice.Pick<std::string>({"13800138000", "张三", "11010519491231002X", "a@b.cn", "-1",
                                    "<color=#f00>{0}%s", "\xff\xe4", std::string(300, '9')});
        Step("type " + text);
        drive().Type(text);
        if (dice.OneIn(4))
            rt().input().PressKey(dice.Pick({engine::Input::Key::Backspace, engine::Input::Key::Enter}));
    }

    const std::optional<Target> aimed = dice.OneIn(10) ? std::nullopt : PickTarget(false);
    const Target target = aimed ? *aimed : Target{"anywhere", Anywhere()};
    ++presses;
    if (dice.OneIn(12)) {
        Step("drag from " + target.path);
        drive().Drag(target.point, Anywhere());
    } else {
        Step("press " + target.path);
        drive().TapAt(target.point);
        if (dice.OneIn(10)) drive().TapAt(target.point);
    }
    // With nothing to press, an advert or an animation is running.
    drive().Wait(dice.OneIn(25) ? 6 : aimed ? dice.Pick({0.0, 0.0, 0.05, 0.1, 0.3, 0.3, 0.7}) : 1);
    for (const std::string& name : drive().Windows()) windowsSeen.insert(name);
}

void SoakTest::Act(int times) {
    while (times-- > 0) {
        if (rt().quitRequested()) Relaunch();
        Act();
    }
}

bool SoakTest::IsBackAtPlay() {
    if (!options.sample.empty()) {
        const Node& button = drive().Get("RedPaceketExample/gamePassBtn");
        // The hit must be the button or something inside it, so a window that covers it means that
        // play is not reached yet.
        const Node* hit = rt().input().HitTest(button.ScreenRect().center());
        // The button stays away for as long as the log-in has not got through.
        return hit ? hit->IsWithin(button) : !button.activeInHierarchy();
    }
    const Node* hit = rt().input().HitTest(rt().screenSize() / 2.f);
    return hit && hit->GetInParents<game::TouchItem>();
}

bool SoakTest::FindsTheWayBack() {
    for (int tries = 0; tries < kPressesToGetOut; ++tries) {
        // A quit counts as a way back, since the program can then be started again.
        if (rt().quitRequested() || IsBackAtPlay()) return true;
        // This one is meant to stay until it gets a valid name and number.
        framework::UI().CloseUI("CertificationWindow");
        // About one try in three takes any target, for windows whose exit goes by another name.
        const std::optional<Target> target = PickTarget(!dice.OneIn(3));
        Step("leave by " + (target ? target->path : "waiting"));
        if (target) drive().TapAt(target->point);
        drive().Wait(0.6);
    }
    return false;
}

std::string SoakTest::Showing() {
    const Node* hit = rt().input().HitTest(rt().screenSize() / 2.f);
    return fmt::format("showing {}; a press in the middle hits {}", fmt::join(drive().Windows(), " "),
                       hit ? hit->Path() : "nothing");
}

}  // namespace soak
