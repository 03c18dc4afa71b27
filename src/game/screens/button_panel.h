#pragma once

// The heads-up panel over every screen: the counters, the gift, daily and settings buttons, and the masks of
// an armed prop. It is never the current panel, and follows the status instead.

#include <array>
#include <vector>

#include "game/screens/base/ui_base.h"

namespace game {

class ShowPropAnimItem;
class ShowPropAnimItem2;

class ButtonPanel : public ui::PanelBase {
public:
    void Init() override;
    void SetStatus(PanelStatus status);

    void ShowAll();
    // Also floats the change up from the counter. Nothing happens while that counter is hidden.
    void ShowCount(NumericType type, int count);
    // Coins fly from a world position to the gold counter; `count` 0 sends four or five. While the counter is
    // hidden there is no flight, and no end action.
    void MoveGold(Vec2 startPos, Action endAction, int count = 0);

    void ShowCountDown(int seconds);
    void GiftAnim(bool isOn);
    void Mask(PropType type, bool isOn);

    void Bind(Binder& bind) override;

private:
    struct Counter {
        Node* display = nullptr;
        Text* text = nullptr;
        const char* prefix = "";
        int shown = 0;

        void Write(int value);
    };

    Counter& CounterOf(NumericType type) { return counters_.at(static_cast<size_t>(type)); }
    void TakeGift();
    void FloatChange(const Node& display, int64_t change);
    Routine GoldMoveHandler(Vec2 startPos, Action endAction, int count);
    void SendCoin(Vec2 startPos);
    void SlideMasks(bool isOn);

    Button *giftBtn = nullptr, *dailyBtn = nullptr, *settingBtn = nullptr, *closePropBtn = nullptr;
    Node *blueGold = nullptr, *score = nullptr, *crown = nullptr, *gold = nullptr;
    Node *gift = nullptr, *daily = nullptr, *setting = nullptr;
    Text *blueGoldTxt = nullptr, *scoreTxt = nullptr, *crownTxt = nullptr, *goldTxt = nullptr;
    Text *hh = nullptr, *mm = nullptr, *ss = nullptr;
    Node *giftWaiting = nullptr, *giftReady = nullptr;
    Node *goldAnimRect = nullptr, *goldMod = nullptr;
    Text* textMod = nullptr;
    Node *topMask = nullptr, *bottomMask = nullptr;
    float maskAnimTime = 0.4f;
    ShowPropAnimItem* propAnim1 = nullptr;
    ShowPropAnimItem2* propAnim2 = nullptr;
    std::vector<Text*> propTexts;  // the title and the hint

    std::array<Counter, 4> counters_;  // by NumericType
    Tween pulse_, maskSlide_;
};

}  // namespace game
