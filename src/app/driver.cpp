/*
 * Drives the running program by text paths and simulated input. Find turns a path into nodes,
 * Shows decides whether a person could see or press them, and the tapping methods send input at
 * screen positions and then run a frame so that it takes effect. Time passes only through Frame,
 * which Wait and Until repeat. Execute is the text entry point: it splits a line into command and
 * argument, lets Run call the matching method, and turns exceptions into an answer.
 */
#include "app/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/core/parse.h"
#include "engine/gfx/display.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/visible_nodes.h"
#include "engine/widgets.h"
#include "framework/ui/game_ui_manager.h"
#include "game/play/game_panel.h"

namespace app {

using namespace engine::widgets;

namespace {

// At 60 frames a second this makes 6e8 frames, which still fits a 32-bit long.
constexpr double kLongestWaitSeconds = 1e7;

template <class T>
T RequireNumber(std::string_view text) {
    if (const auto number = engine::ParseNumber<T>(text)) return *number;
    throw DriverError(fmt::format("\"{}\" is not a number", text));
}

// Whether anything of the node or its children is drawn, or can be pressed, on the screen.
bool Shows(const Node& node) {
    // Settles the common case of an inactive node without walking the visible ones.
    if (!node.activeInHierarchy()) return false;
    return std::ranges::any_of(engine::VisibleNodes(engine::Purpose::Pointing),
                               [&](const engine::DrawState& state) {
                                   // Fully transparent nodes don't count, even if they could take
                                   // a press.
                                   if (!state.node->IsWithin(node) || state.tint.a <= 0) return false;
                                   const auto* graphic = state.node->Get<engine::Graphic>();
                                   // A bare layout node doesn't count: it must be touchable or
                                   // have an enabled graphic, and its rectangle on the screen must
                                   // overlap the area it is clipped to.
                                   return (state.node->touchable || (graphic && graphic->enabled())) &&
                                          state.toScreen.Bounds(state.rect).Overlaps(state.clip);
                               });
}

// Finds the nodes for the first step of a path. A window that the UI manager knows by this name
// wins; only without one is the whole scene searched for components.
std::vector<Node*> NodesOfClass(const std::string& className) {
    if (const auto* window = framework::UI().GetUI(className); window && window->panelRoot())
        return {window->panelRoot()};
    std::vector<Node*> nodes;
    for (const Component* component : Rt().scene().top().GetAllInChildren<Component>(true)) {
        // Compares the dynamic type, so a component is found by its own class name and not by that
        // of a base class.
        if (engine::ClassName(typeid(*component)) == className) nodes.push_back(&component->node());
    }
    return nodes;
}

// One step of a path: "field" or "field[index]".
std::vector<Node*> Step(const std::vector<Node*>& from, std::string_view step) {
    std::optional<size_t> index;
    if (const size_t bracket = step.find('['); bracket != step.npos && step.ends_with(']')) {
        // For "propButtons[2]" the bracket is at 11 and the size is 14, so one character is taken
        // from position 12: "2". Anything but a number between the brackets throws.
        index = RequireNumber<size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
        step = step.substr(0, bracket);
    }
    std::vector<Node*> reached;
    for (const Node* node : from) {
        std::vector<Node*> found;
        for (const auto& component : node->components()) {
            // The first component that binds the field supplies the nodes; later components are
            // not asked.
            if (found.empty()) found = component->BoundField(step);
        }
        if (found.empty()) {
            // Node names are tried only if no component has such a field, so a field hides a
            // descendant of the same name. The starting node itself is left out.
            node->Visit(!index, [&](const Node& inner) {
                if (inner.name == step && &inner != node) found.push_back(const_cast<Node*>(&inner));
            });
        }
        // The index applies to the finds of each starting node separately, not to the joined list.
        // One that is out of range adds nothing, so the path then leads nowhere instead of
        // throwing here.
        if (!index) reached.insert(reached.end(), found.begin(), found.end());
        if (index && *index < found.size()) reached.push_back(found[*index]);
    }
    return reached;
}

// An entry may stretch far beyond its icon; its one button then stands for it.
Node& PressTarget(Node& node) {
    // If the press at the centre would land inside the node, the node is kept. Otherwise its only
    // button replaces it, unless the node handles presses itself. With no button or several, the
    // node is returned as it is, and Tap reports the miss.
    const Node* hit = Rt().input().HitTest(node.ScreenRect().center());
    if (hit && hit->IsWithin(node)) return node;
    const std::vector<Button*> buttons = node.GetAllInChildren<Button>();
    return buttons.size() == 1 && !node.Get<engine::PointerHandler>() ? buttons.front()->node() : node;
}

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    // For " ab " the first letter is at 1 and the last at 2, so 2 + 1 - 1 = 2 characters are kept.
    // A text of blanks alone becomes empty.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

void Driver::Frame() {
    sandbox::Sandbox* sandbox = application_.sandbox();
    // With real servers the sandbox is null, and then no request counts as stalling.
    Rt().http().WaitForReplies(
        [sandbox](const std::string& url) { return sandbox && sandbox->IsStalling(url); });
    Rt().Step(1.0 / kFramesPerSecond);
}

void Driver::Wait(double seconds) {
    // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
    if (!(seconds >= 0 && seconds <= kLongestWaitSeconds)) throw DriverError("the time is out of range");
    // Half a second makes 30 frames. The loop ends early once the program has been asked to quit.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0 && !Rt().quitRequested(); --frames)
        Frame();
}

void Driver::Until(const std::string& path) {
    Until(path, [&] { return IsVisible(path); });
}

void Driver::Until(const std::string& what, const std::function<bool()>& condition) {
    // The condition is checked before the first frame, so one that already holds costs no time.
    // Otherwise up to 30 * 60 = 1800 frames are run before giving up.
    for (int frames = 0; !condition(); ++frames) {
        if (frames >= kPatienceSeconds * kFramesPerSecond) {
            throw DriverError(
                fmt::format("waited in vain for {}; showing: {}", what, fmt::join(Windows(), " ")));
        }
        Frame();
    }
}

Node* Driver::Find(const std::string& path) const {
    std::vector<Node*> nodes;
    bool first = true;
    for (const auto piece : std::views::split(path, '/')) {
        const std::string step(piece.begin(), piece.end());
        // The first piece is looked up as a class name; each later one is a step from the nodes
        // reached so far.
        nodes = std::exchange(first, false) ? NodesOfClass(step) : Step(nodes, step);
    }
    // A lone match is returned even when hidden, and so is the first of several when none is
    // shown. Callers that need a visible node must check with Shows.
    if (nodes.size() <= 1) return nodes.empty() ? nullptr : nodes.front();
    const auto shown = std::ranges::find_if(nodes, [](const Node* node) { return Shows(*node); });
    return shown == nodes.end() ? nodes.front() : *shown;
}

Node& Driver::Get(const std::string& path) const {
    if (Node* node = Find(path)) return *node;
    throw DriverError(fmt::format("there is no {}; showing: {}", path, fmt::join(Windows(), " ")));
}

bool Driver::IsVisible(const std::string& path) const {
    const Node* node = Find(path);
    return node && Shows(*node);
}

void Driver::Tap(const std::string& path) {
    Tap(PressTarget(Get(path)));
}

void Driver::Tap(Node& node) {
    const Vec2 center = node.ScreenRect().center();
    const Node* hit = Rt().input().HitTest(center);
    // Text on a button may be named as the target: the press then hits the button around it. This
    // counts only if the button handles presses and the text does not.
    const bool isLabelOfHit = hit && node.IsWithin(*hit) && hit->Get<engine::PointerHandler>() &&
                              !node.Get<engine::PointerHandler>();
    const bool shows = Shows(node);
    // Refuses a press that a person could not make, so that a script fails at the tap and not at
    // some later step.
    if (!shows || !hit || !(hit->IsWithin(node) || isLabelOfHit)) {
        throw DriverError(fmt::format("{} is {}; the press would hit {}", node.Path(),
                                      shows ? "covered or takes no press" : "hidden",
                                      hit ? hit->Path() : "nothing"));
    }
    TapAt(center);
}

void Driver::TapAt(Vec2 pixels) {
    // Press and release both come before the frame, so the tap takes a single step.
    Rt().input().Press(pixels);
    Rt().input().Release(pixels);
    Frame();
}

void Driver::Drag(Vec2 fromPixels, Vec2 toPixels) {
    constexpr int kSteps = 10;
    Rt().input().Press(fromPixels);
    for (int step = 1; step <= kSteps; ++step) {
        // From 0 to 100 the pointer stops at 10, 20 and so on up to 100, with a frame at each
        // stop, so the program sees a movement and not a jump.
        Rt().input().Move(glm::mix(fromPixels, toPixels, static_cast<float>(step) / kSteps));
        Frame();
    }
    Rt().input().Release(toPixels);
    Frame();
}

void Driver::Shoot(int column) {
    if (column < 0 || column >= game::kColumns) throw DriverError("there is no such column");
    const auto* panel = Rt().scene().FindComponent<game::GamePanel>();
    if (!panel) throw DriverError("the board is not on show");
    // Only the column matters to the caller, so the press goes to a middle row.
    TapAt(panel->CellOnScreen(column, game::kRows / 2));
}

void Driver::Type(const std::string& text) {
    // A field has to be focused first, for example by tapping it.
    if (!Rt().input().focusedField()) throw DriverError("no field has the focus");
    Rt().input().Type(text);
    Frame();
}

std::string Driver::Text(const std::string& path) const {
    const Node& node = Get(path);
    // An input field answers with its own content, before the search for a text among the children
    // could find some other label.
    if (const auto* field = node.Get<engine::InputField>()) return field->text();
    if (const auto* text = node.GetInChildren<engine::Text>()) return text->ShownText();
    throw DriverError(path + (node.activeInHierarchy() ? " has no text" : " is hidden"));
}

std::vector<std::string> Driver::Windows() const {
    std::vector<std::string> names;
    for (const Component* component : Rt().scene().top().GetAllInChildren<Component>()) {
        const auto* screen = dynamic_cast<const engine::Screen*>(component);
        // Screens without a name are left out, as are those of which nothing can be seen.
        if (screen && !screen->ScreenName().empty() && Shows(component->node()))
            names.push_back(screen->ScreenName());
    }
    return names;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    Rt().display().SavePng(file);
}

// Only "text" and "windows" return a value. The other commands return an empty string once they
// are done, and report failure by throwing.
std::string Driver::Run(const std::string& command, const std::string& argument) {
    if (command == "text") return Text(argument);
    if (command == "windows") return fmt::format("{}", fmt::join(Windows(), " "));

    if (command == "wait") {
        Wait(RequireNumber<double>(argument));
    } else if (command == "until") {
        Until(argument);
    } else if (command == "tap") {
        Tap(argument);
    } else if (command == "shoot") {
        Shoot(RequireNumber<int>(argument));
    } else if (command == "type") {
        Type(argument);
    } else if (command == "screenshot") {
        Screenshot(argument);
    } else if (command == "quit") {
        Rt().Quit();
    } else {
        throw DriverError("unknown command \"" + command + "\"");
    }
    return "";
}

std::string Driver::Execute(const std::string& line) {
    const std::string trimmed = Trimmed(line);
    const size_t blank = trimmed.find(' ');
    std::string answer;
    try {
        // "tap StartPanel/play" splits at the first blank, 3. Without a blank the position is
        // npos, so the whole line is the command and the argument is empty.
        const std::string value =
            Run(trimmed.substr(0, blank), blank == trimmed.npos ? "" : Trimmed(trimmed.substr(blank)));
        // A "text" command that finds an empty text therefore answers a plain "ok".
        answer = value.empty() ? "ok" : "ok " + value;
    } catch (const std::exception& error) {
        answer = std::string("error ") + error.what();
    }
    // An answer must stay on one line, even if a shown text or an error message has several.
    std::ranges::replace(answer, '\n', ' ');
    return answer;
}

}  // namespace app
