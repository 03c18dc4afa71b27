/*
 * Fills one row from a level and its withdrawal tier, and handles a press on it. Whether the tier
 * is taken or within reach is asked of the account each time, not stored, so a press acts on the
 * current state even if the row was drawn earlier.
 */
#include "reward/windows_cf/strategy_d/red4_fuli_item.h"

#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"
#include "reward/core/services/red_packet_utils.h"

namespace reward {

void Red4FuLiItem::Init(const DWelfareLevelTemplate& level, const NewCash1Template& tier) {
    dWelfareLevelTemplate = level;
    // Set before the lines below, because isHaveCash and canGetCash read both stored values.
    tierId_ = tier.GetId();
    levelLimit->SetText(std::to_string(level.id));
    cashNum->SetText(isHaveCash() ? "已提现" : "提现" + RedPacketUtils::GetMoneySHow(tier.cashAmount) + "元");
    cashBtn->image()->sprite = isHaveCash() ? haveCashStateImg : normalStateImg;
    RedPoint->node().SetActive(canGetCash());
}

bool Red4FuLiItem::isHaveCash() const {
    return account().checkCashIdList(tierId_);
}

bool Red4FuLiItem::canGetCash() const {
    return !isHaveCash() && account().welfareLevel >= dWelfareLevelTemplate.id;
}

void Red4FuLiItem::OnCashClick() {
    controller().DataTracking("Red4FuLiItemGetCashClick");
    if (isHaveCash()) {
        RedPacketGlobalConfig::ShowTips("该档位已提现");
    } else if (!canGetCash()) {
        RedPacketGlobalConfig::ShowTips("达到" + std::to_string(dWelfareLevelTemplate.id) + "等级后方可提现");
    } else if (!account().isBindWX()) {
        UI().OpenUI("Red2BindWXWindow");
    } else {
        CGWechatCash::SendStaticMsg(tierId_, [] {
            // The callback captures nothing of the row and looks the window up by name, so a
            // window closed meanwhile is simply skipped.
            if (WindowBase* window = UI().GetUI("Red4FuLiWindow")) window->RefreshData();
        });
    }
}

}  // namespace reward
