/*
 * Runs the toast and the red packet announcement of the layer above the windows. The first
 * instance registers itself and hands its start point to the move manager; the static accessor
 * then leads to it. Each animation has its own guard, so a request made while the same one is
 * running is dropped, not queued.
 */
#include "reward/core/services/tips_manager.h"

#include "engine/gfx/text_layout.h"
#include "reward/core/controller/global_red_packet_manager.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/core/window_hooks.h"

namespace reward {

namespace {

constexpr float kBoxHeight = 100;
constexpr float kBoxAlpha = 0.8f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFadeOutDelaySeconds = 1;

}  // namespace

void RedPacketTipsManager::OnCreate() {
    // A second instance removes itself and leaves the first one registered.
    if (*instance) return Destroy();
    *instance = this;
    RedPacketRedMoveManager::Instance().SetRedPacketStartTransform(redPointCenter);
    ShowHideMask(false);
}

void RedPacketTipsManager::ShowTips(const std::string& text) {
    if (_tipIsPlaying) return;
    _tipIsPlaying = true;
    _tipsFather->color.a = 0;
    _tips->color.a = 0;
    _tips->SetText(text);

    const auto characters = static_cast<float>(engine::DecodeUtf8(text).size());
    // Counts each character as a full square, and characters, not UTF-8 bytes. At size 40 and
    // width 900, 22 characters give 880 and one line, 23 give 920 and two.
    const bool needsTwoLines = _tips->style.size * characters > tipsWidth;
    Node& box = _tipsFather->node();
    box.SetSize({tipsWidth, needsTwoLines ? 2 * kBoxHeight : kBoxHeight});
    box.SetActive(true);

    tween::Sequence(*this)
        .Append(tween::Fade(*_tipsFather, kBoxAlpha, kFadeSeconds))
        .Join(tween::Fade(*_tips, 1, kFadeSeconds))
        .Insert(kFadeOutDelaySeconds, tween::Fade(*_tipsFather, 0, kFadeSeconds))
        .OnComplete([this] {
            // The text stays opaque while its box fades, so it is blanked here.
            _tips->color.a = 0;
            _tipsFather->node().SetActive(false);
            _tipIsPlaying = false;
        });
}

void RedPacketTipsManager::ShowHaveRedPacketAnim() {
    const Node* icon = Hooks().timedPacketIcons.First();
    if (!icon || haveOneAnim.IsPlaying()) return;
    haveOneAnim =
        RedPacketUtils::AddArrivalAnim(*redPacketShowAnim, icon->worldPosition()).OnComplete([this] {
            GlobalRedPacketManager::RedPacketStateChangeEvent->BroadCastEvent();
            redPacketShowAnim->SetActive(false);
        });
}

}  // namespace reward
