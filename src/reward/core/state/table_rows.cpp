/*
 * Derives captions, counts and states from table rows, mostly by the running strategy. Much comes
 * from the row alone, but the withdrawals left under strategy F and the state of a check-in row
 * are read from account() at each call, so they can change while the row stays the same.
 */
#include "reward/core/state/table_rows.h"

#include "framework/util/number_text.h"
#include "framework/util/text_format.h"
#include "reward/core/net/cg_base.h"
#include "reward/core/state/gc_new_login.h"

namespace reward {
namespace {

// A caption without {0} reads the same for both kinds of money. An unlisted kind, such as 0 or 1,
// falls back to the game caption.
const char* RecordCaption(int64_t kind) {
    // clang-format off
    switch (kind) {
        case 2: case 23: return "游戏多倍{0}";
        case 3: case 100: case 101: return "签到{0}";
        case 4: return "多倍签到{0}";
        case 5: return "提现抽奖{0}";
        case 6: return "转盘抽奖{0}";
        case 7: return "提现到账";
        case 8: return "红包雨";
        case 9: return "多倍红包雨";
        case 10: return "泡泡{0}";
        case 11: return "多倍泡泡{0}";
        case 13: case 14: return "任务{0}";
        case 15: return "时刻签到{0}";
        case 16: return "倒计时{0}";
        case 17: return "宝箱{0}";
        case 18: return "多倍宝箱{0}";
        case 19: case 20: return "多倍任务{0}";
        case 21: return "多倍时刻签到{0}";
        case 22: return "多倍倒计时{0}";
        case 24: return "金币扣除";
        case 25: return "金币兑换红包";
        case 30: return "拉霸红包";
        case 32: case 33: return "转盘{0}";
        case 102: return "每日福利{0}";
        case 103: return "多倍每日福利{0}";
        default: return "游戏{0}";
    }
    // clang-format on
}

}  // namespace

int NewCash1Template::GetId() const {
    return IsStrategy("CEF") ? cashId : id;
}

bool NewCash1Template::isShowInWithdrawWindow() const {
    return !IsStrategy("D") || cashType == kNewcomerType || cashType == kCheckInType;
}

// Strategy F looks the count up under cashId, through GetId(). Strategies with no count answer 1,
// so the tier reads as available.
int NewCash1Template::GetSurplusCount() const {
    if (IsStrategy("D")) return surplusCount;
    return IsStrategy("F") ? account().GetCashModelRemainCount(GetId()) : 1;
}

std::string NewCash1Template::GetCondition1Tips() const {
    return IsStrategy("D") && cashAmount >= 1 && cashAmount <= 100 ? "新人专享" : "";
}

std::string NewCash1Template::GetTips() const {
    if (IsStrategy("D")) return GetCondition1Tips();
    if (IsStrategy("C")) {
        const std::string value = std::to_string(conditionValue0);
        if (conditionType0 == kNoCondition) return "无限制";
        if (conditionType0 == kCheckInCondition) return value + "日打卡";
        if (conditionType0 == kPassCondition) return "通" + value + "关";
        // Any other condition type ends here: 2 gives "次日" and 3 gives "注册3天".
        return conditionValue0 == 2 ? "次日" : "注册" + value + "天";
    }
    if (cashType == kCheckInType) return std::to_string(needClock) + "天打卡";
    return cashType == kNewcomerType ? "新手专属" : "无限制";
}

ClockInState FClockInPageTemplate::State() const {
    // The count is tested first. With 7 needed, 6 gives Ing, and 7 gives CanGet until the account
    // lists this id.
    if (account().cumulateClockInCount < needClockInNum) return ClockInState::Ing;
    return account().checkDakaIdHaveExist(id) ? ClockInState::Finish : ClockInState::CanGet;
}

int CDrawConstantTemplate::GetMax100DrawCount() const {
    return IsStrategy("D") ? dMaxSingle100Count : maxSingle100DrawCount;
}

std::string TaskTemplate::GetShowBonusNum() const {
    return framework::PlainNumber(bonusNum) + (isGoldReward() ? "金币" : "元");
}

std::string MoneyRecordEntity::GetRecordDesc(int recordType) {
    // Widened before abs, because the lowest int has no positive counterpart. For example, -4
    // becomes kind 4 with gold, "多倍签到金币".
    return framework::FormatText(RecordCaption(std::abs(int64_t{recordType})),
                                 recordType >= 0 ? "红包" : "金币");
}

}  // namespace reward
