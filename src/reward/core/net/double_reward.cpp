#include "reward/core/net/double_reward.h"

#include "reward/core/core.h"

namespace reward {

void CreditDoubleReward(const GCDoubleReward& reply, bool tellBars) {
    account().SetCurrentMoney(reply.currentMoney, tellBars);
    account().SetCurrentGold(reply.currentGold, tellBars);
    if (reply.exp > 0) {
        account().welfareLevel = reply.welfareLevel;
        account().SetWelfareExp(reply.welfareExp, true);
    }
}

}  // namespace reward
