/*
 * Keeps the counters, the gift clock and the prop masks in step with the game. Bind pairs the
 * counter nodes with their texts, Init wires the buttons, and SetStatus chooses the visible parts
 * and rewrites the counters from ViewManager. Between those rewrites ShowCount works from the
 * number last written, which is how it knows the change to float. A coin flight is a routine that
 * releases clones one by one, while the counter's pulse and the mask slide are held in tween
 * members so that a new one can check or stop the old.
 */
#include "game/screens/button_panel.h"

#include "engine/io/prefs.h"
#include "framework/util/bezier_utils.h"
#include "game/data/game_data_manager.h"
#include "game/data/prefs_key.h"
#include "game/game_manager.h"
#include "game/play/prop_demos.h"
#include "game/screens/base/count_down.h"
#include "game/screens/view_manager.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

constexpr int kGiftGold = 100;
constexpr Vec2 kGoldPositionInGame{220, 10}, kGoldPosition{390, 10};
constexpr float kFloatDistance = 100;
constexpr float kFloatSeconds = 1;
constexpr float kCoinGapSeconds = 0.1f;
constexpr float kCoinFlightSeconds = 0.6f;
constexpr int kCoinPathSegments = 10;
// World units to one step of a coin's random swing: the widest one just stays on the screen.
constexpr float kCoinSwingStep = 0.3f;

}  // namespace

void ButtonPanel::Bind(Binder& bind) {
    PanelBase::Bind(bind);
    ENGINE_EACH_FIELD(bind, giftBtn, dailyBtn, settingBtn, closePropBtn, blueGold, score, crown, gold, gift,
                      daily, setting, blueGoldTxt, scoreTxt, crownTxt, goldTxt, hh, mm, ss, giftWaiting,
                      giftReady, goldAnimRect, goldMod, textMod, topMask, bottomMask, maskAnimTime, propAnim1,
                      propAnim2, propTexts)
    if (!fix.top || !fix.center || propTexts.size() != 2) bind.Fail("needs both bands, and two prop texts");
    // This copies the bound pointers, so it must follow the field binding. The order is that of
    // NumericType, whose value CounterOf uses as the index.
    counters_ = {{{blueGold, blueGoldTxt, "$"}, {score, scoreTxt}, {crown, crownTxt}, {gold, goldTxt}}};
}

void ButtonPanel::Init() {
    PanelBase::Init();
    for (Button* button : {giftBtn, dailyBtn, settingBtn}) {
        button->OnClick([] { SoundManager::Instance()->PlayButtonSound(); });
    }
    giftBtn->OnClick(*this, &ButtonPanel::TakeGift);
    dailyBtn->OnClick([] { ViewManager::Instance()->ShowWindow(WindowType::DailyReward); });
    settingBtn->OnClick([] { ViewManager::Instance()->ShowPanel(PanelStatus::Setting); });
    closePropBtn->OnClick([] { GameManager::Instance()->CancelProp(); });
}

void ButtonPanel::SetStatus(PanelStatus status) {
    const bool playing = status == PanelStatus::Game, atStart = status == PanelStatus::Start;
    gold->anchoredPosition = playing ? kGoldPositionInGame : kGoldPosition;
    if (status == PanelStatus::Login || status == PanelStatus::Rank) {
        node().SetActive(false);
    } else if (status != PanelStatus::None && status != PanelStatus::Size) {
        score->SetActive(playing);
        setting->SetActive(playing);
        crown->SetActive(atStart);
        // Statuses other than Game and Start leave these two nodes as they were and turn the
        // centre band off below.
        if (playing || atStart) {
            gift->SetActive(atStart);
            daily->SetActive(atStart);
        }
        fix.center->SetActive(playing || atStart);
        node().SetActive(true);
    }
    // This runs for None and Size too, which change no visibility, so a status change also
    // refreshes the numbers.
    ShowAll();
}

void ButtonPanel::Counter::Write(int value) {
    shown = value;
    text->SetText(prefix + std::to_string(value));
}

void ButtonPanel::ShowAll() {
    for (const auto type :
         {NumericType::BlueGold, NumericType::Score, NumericType::Crown, NumericType::Gold}) {
        CounterOf(type).Write(ViewManager::Instance()->GetNumericCount(type));
    }
}

void ButtonPanel::ShowCount(NumericType type, int count) {
    Counter& counter = CounterOf(type);
    // Returning before Write leaves `shown` at the old number until ShowAll or a later visible
    // change brings it up to date.
    if (!counter.display->activeInHierarchy()) return;
    // The change must be taken before Write replaces `shown`: from 120 to a count of 220 it floats
    // "+100". The subtraction is done in 64 bits because the difference of two ints can overflow
    // an int.
    FloatChange(*counter.display, int64_t{count} - counter.shown);
    counter.Write(count);
}

void ButtonPanel::FloatChange(const Node& display, int64_t change) {
    Text& text = engine::Clone(*textMod, fix.top);
    Node& copy = text.node();
    // The copy hangs from the top band and not from the counter, so it is placed by world
    // position.
    copy.SetWorldPosition(display.worldPosition());
    copy.SetActive(true);
    // to_string already writes the minus sign, so only a gain needs a sign added.
    text.SetText((change > 0 ? "+" : "") + std::to_string(change));
    tween::Fade(copy, 0, kFloatSeconds).SetEase(Ease::InOutQuad);
    // The rise lasts as long as the fade, so the copy has become invisible when it is destroyed
    // here.
    tween::MoveY(copy, copy.anchoredPosition.y + kFloatDistance, kFloatSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete([&copy] { copy.Destroy(); });
}

void ButtonPanel::MoveGold(Vec2 startPos, Action endAction, int count) {
    if (!gold->activeInHierarchy()) return;
    StartRoutine(
        GoldMoveHandler(startPos, std::move(endAction), count != 0 ? count : Rt().random().Range(4, 6)));
}

// With five coins the last one leaves at about 0.5 s, and the end action runs at about 1.1 s, when
// that coin lands. The arguments are taken by value because the routine outlives the call that
// starts it.
Routine ButtonPanel::GoldMoveHandler(Vec2 startPos, Action endAction, int count) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(kCoinGapSeconds);
        SendCoin(startPos);
    }
    co_await Seconds(kCoinFlightSeconds);
    if (endAction) endAction();
}

void ButtonPanel::SendCoin(Vec2 startPos) {
    Node& coin = engine::Clone(*goldMod, goldAnimRect->parent());
    coin.SetActive(true);
    coin.SetWorldPosition(startPos);
    // The control point is a world position, not an offset from startPos. Range leaves out its
    // upper bound, so x runs from -3 to 2.7 and y from -3 to -0.3.
    const Vec2 control = Vec2{Rt().random().Range(-10, 10), Rt().random().Range(-10, 0)} * kCoinSwingStep;
    auto path =
        framework::BezierUtils::GetBeizerList(startPos, control, goldMod->worldPosition(), kCoinPathSegments);

    tween::Scale(coin, 0.5f, kCoinFlightSeconds);
    tween::WorldPath(coin, std::move(path), kCoinFlightSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete([this, &coin] {
            // One pulse takes 0.05 s, out and back. Starting another in the middle would take the
            // enlarged scale as its resting size, and the counter would stay too big.
            if (!pulse_.IsPlaying()) {
                pulse_ = tween::Scale(*goldAnimRect, 1.1f, 0.025f)
                             .SetEase(Ease::Linear)
                             .SetLoops(2, LoopType::Yoyo);
            }
            coin.Destroy();
        });
}

void ButtonPanel::ShowCountDown(int seconds) {
    ShowClock(seconds, *hh, *mm, *ss);
}

// The button and the two pictures switch together, so a press is accepted only while the ready
// picture shows.
void ButtonPanel::GiftAnim(bool isOn) {
    giftBtn->SetInteractable(isOn);
    giftReady->SetActive(isOn);
    giftWaiting->SetActive(!isOn);
    engine::LogInfo("动画");
}

void ButtonPanel::TakeGift() {
    ViewManager& view = *ViewManager::Instance();
    Rt().prefs().SetInt(PrefsKey::TimeCountDownKey, ViewManager::kGiftSeconds);
    view.TimeCountDown(true);
    // This is ViewManager's MoveGold. The int of this panel's own MoveGold is a number of coins,
    // so the two calls must not be exchanged.
    view.MoveGold(giftBtn->node().worldPosition(), kGiftGold);
}

// The masks slide for every type, but only PopOne and Change have a demo and texts to switch to.
void ButtonPanel::Mask(PropType type, bool isOn) {
    SlideMasks(isOn);
    if (type != PropType::PopOne && type != PropType::Change) return;
    const bool pop = type == PropType::PopOne;
    propAnim1->node().SetActive(pop);
    propAnim2->node().SetActive(!pop);
    propTexts[0]->SetText(pop ? "清除" : "交换");
    propTexts[1]->SetText(pop ? "选择一个方块删除" : "选择两个方块交换位置");
    pop ? propAnim1->ShowPopAnim() : propAnim2->ShowChangeAnim();
}

void ButtonPanel::SlideMasks(bool isOn) {
    const auto show = [this](bool shown) {
        topMask->SetActive(shown);
        bottomMask->SetActive(shown);
    };
    // `share` is how far the masks are drawn out: at 0 they have no extent from this offset, at 1
    // the top one reaches topOffset down and the bottom one BelowBoard() up.
    const auto extend = [this, view = &GameDataManager::Instance()->viewConfig()](float share) {
        topMask->SetOffsetMin({0, -view->topOffset * share});
        bottomMask->SetOffsetMax({0, view->BelowBoard() * share});
    };
    // A slide starts from a full end, 0 or 1, even when it interrupts another one halfway.
    const float from = isOn ? 0 : 1;
    // A slide-out left running would hide the masks at its end, after a new slide-in had shown
    // them.
    maskSlide_.Kill();
    // The start extent is set before the masks are shown, or they would appear for a moment at
    // their last size.
    extend(from);
    if (isOn) show(true);
    maskSlide_ = tween::Value(*this, from, 1 - from, maskAnimTime, extend).OnComplete([=] { show(isOn); });
}

}  // namespace game
