#pragma once

#include "game/screens/base/ui_base.h"

namespace game {

// Walks a new player through a merge of two blocks, then one of three. Each step is stored as it is taken.
class NoviceGuideWindow : public ui::WindowBase {
public:
    void Init() override;

    BIND_FIELDS(WindowBase, btn1, btn2, btn1Rect, btn2Rect, colorAnimMask, animRect, stage, tips)

private:
    void InitEvent() override;
    void OnLayout() override;
    void ShowNoviceGuide();
    void ClickBtn();
    void Offer(Button* target);
    void PlayAnim(int id);
    void AfterFade(Action action);

    Button *btn1 = nullptr, *btn2 = nullptr;
    Node *btn1Rect = nullptr, *btn2Rect = nullptr;  // where the hand taps
    Image* colorAnimMask = nullptr;
    Node* animRect = nullptr;  // the hand
    Node* stage = nullptr;     // lies over the board
    std::vector<Node*> tips;   // one for each step
    Tween _sq, fade_;
};

}  // namespace game
