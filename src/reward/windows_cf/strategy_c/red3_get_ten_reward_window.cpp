/*
 * Shows the prizes of a draw reply as a row of items that pop in one by one. Loading hides the
 * items, works out from the reply whether a cash packet is among the prizes, and starts the reveal
 * as a coroutine, so confirming is possible while it still runs. A window opened without a reply
 * keeps its items hidden and can only be confirmed.
 */
#include "reward/windows_cf/strategy_c/red3_get_ten_reward_window.h"

#include "reward/core/services/image_manager.h"
#include "reward/core/services/move_manager.h"
#include "reward/windows_cf/strategy_c/draw_request.h"

namespace reward {
namespace {

constexpr float kRevealIntervalSeconds = 0.15f;
constexpr float kPopFromScale = 0.7f, kPopSeconds = 0.25f;
constexpr float kLonePrizeScale = 2;

}  // namespace

void Reward3Get100RewardItem::Init(const SingleDrawTemplate& prize) {
    // Growth starts at 0.7, and OutBack carries it slightly past full size before it settles at 1.
    node().scale = Vec2(kPopFromScale);
    tween::Scale(node(), 1, kPopSeconds).SetEase(Ease::OutBack);
    Show(prize);
}

void Red3GetTenRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().confirmBtn->OnClick(*this, &Red3GetTenRewardWindow::Confirm);
    _rewardItems = ctrl().rewardList->GetAllInChildren<Reward3Get100RewardItem>();
    for (Reward3Get100RewardItem* item : _rewardItems) item->node().SetActive(false);

    const auto reply = params().gcRed3Lottery;
    if (!reply) return;
    const auto prizes = PrizesOf(*reply);
    // Known from the start, since the player may confirm before the packet is revealed.
    isHaveRedPacket = std::ranges::count(prizes, RedPacketImageManager::C_DRAW_REWARD_TYPE2_USER_MONEY,
                                         &SingleDrawTemplate::bonusType) > 0;
    ctrl().StartRoutine(Reveal(prizes));
    GrantProps(*reply);
}

Routine Red3GetTenRewardWindow::Reveal(std::vector<SingleDrawTemplate> prizes) {
    // The smaller of the two counts keeps both indexes in range: surplus prizes are not shown, and
    // surplus items stay hidden.
    const size_t count = std::min(prizes.size(), _rewardItems.size());
    for (size_t i = 0; i < count; ++i) {
        co_await Seconds(kRevealIntervalSeconds);
        _rewardItems[i]->node().SetActive(true);
        _rewardItems[i]->Init(prizes[i]);
    }
    Node& list = *ctrl().rewardList;
    // Applied only after the last item is on, and a single prize then gets a list of double size.
    // The same value goes to restScale and scale, so the two agree.
    list.restScale = count == 1 ? kLonePrizeScale : 1;
    list.scale = Vec2(list.restScale);
}

void Red3GetTenRewardWindow::Confirm() {
    Close();
    if (isHaveRedPacket) RedPacketRedMoveManager::Instance().AddMoney({}, false);
}

}  // namespace reward
