/*
 * Runs the guide as a chain of presses, with the current step kept in GameDataManager. A press
 * makes GameManager shoot a block, and when the backdrop has faded in again PlayAnim lights the
 * next target. Offer is what sets the targets, the hand and the tips, so they change together. The
 * third press hides the window.
 */
#include "game/screens/novice_guide_window.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/play/game_panel.h"

namespace game {
namespace {

constexpr float kMaskAlpha = 0.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void NoviceGuideWindow::Init() {
    WindowBase::Init();
    for (Button* target : {btn1, btn2}) target->OnClick(*this, &NoviceGuideWindow::ClickBtn);
    Offer(nullptr);
}

void NoviceGuideWindow::InitEvent() {
    OnShow = [this] { ShowNoviceGuide(); };
    OnHide = [this] {
        // A fade that finished after hiding would call PlayAnim and light a target again.
        fade_.Kill();
        Offer(nullptr);
        colorAnimMask->color.a = 0;
    };
}

void NoviceGuideWindow::OnLayout() {
    // The stage takes the board's scale and position, so the targets stay over the board when the
    // layout changes.
    const Node& board = GameManager::Instance()->game->board();
    stage->scale = board.scale;
    stage->SetWorldPosition(board.worldPosition());
}

// The play screen opens the guide only at its first two steps, and both shoot into the first target.
void NoviceGuideWindow::ShowNoviceGuide() {
    colorAnimMask->color.a = kMaskAlpha;
    PlayAnim(0);
}

// Only this target, if any, is lit and takes a press.
void NoviceGuideWindow::Offer(Button* target) {
    _sq.Kill();
    for (Button* button : {btn1, btn2}) {
        button->SetInteractable(button == target);
        button->node().SetActive(button == target);
    }
    animRect->SetActive(target != nullptr);
    const int step = GameDataManager::Instance()->NoviceGuide();
    // With no target every tip is off, whatever the step.
    for (int i = 0; i < std::ssize(tips); ++i) tips[i]->SetActive(target && i == step);
}

void NoviceGuideWindow::PlayAnim(int id) {
    Offer(id == 0 ? btn1 : btn2);
    // The sequence that Offer has just killed may have left the hand moved or in mid-punch.
    animRect->scale = Vec2(1);
    animRect->anchoredPosition = Vec2(0);
    // One round takes 1.6 s: 0.6 to reach the target, 0.8 for the tap and 0.2 of rest.
    _sq = tween::Sequence(*this)
              .Append(tween::Move(*animRect, (id == 0 ? btn1Rect : btn2Rect)->anchoredPosition, 0.6f))
              .Append(tween::PunchScale(*animRect, Vec2(-0.3f), 0.8f, 3, 0))
              .AppendInterval(0.2f)
              .SetLoops(Tween::kForever);
}

void NoviceGuideWindow::AfterFade(Action action) {
    colorAnimMask->color.a = 0;
    fade_ = tween::Fade(*colorAnimMask, kMaskAlpha, kFadeSeconds).OnComplete(std::move(action));
}

void NoviceGuideWindow::ClickBtn() {
    // The targets are off until the fade ends, so a second quick press cannot shoot twice in one
    // step.
    Offer(nullptr);
    GameManager& manager = *GameManager::Instance();
    GameDataManager& data = *GameDataManager::Instance();
    const int step = data.NoviceGuide();
    if (step == 0) {
        engine::LogInfo("发射第一个方块");
        manager.SimulateShoot(1, true, 1);
        AfterFade([this] { PlayAnim(0); });
    } else if (step == 1) {
        engine::LogInfo("发射第二个方块");
        manager.SimulateShoot(1, true, 2);
        AfterFade([this] {
            PlayAnim(1);
            engine::LogInfo("生成第三个方块");
            // This block comes without a press, after the second shot's fade, and sets up the last
            // step.
            GameManager::Instance()->SimulateShoot(3, false, 2);
        });
    } else {
        engine::LogInfo("发射第四个方块");
        manager.SimulateShoot(2, true, GamePlayLoadType::kRandomType);
        Hide();
    }
    // The fade's callback runs after this, so Offer then reads the new step: a press at step 0
    // leads to tips[1].
    data.SetNoviceGuide(step + 1);
}

}  // namespace game
