/*
 * Writes this game's wording and options straight into the reward layer's shared objects, so it
 * has to run before the layer reads them. The two long notices get the product name filled in
 * here, while the short texts keep their numbered placeholders. The app id and the two policy
 * links come from the app configuration.
 */
#include "game/reward_host/red_packet_desc.h"

#include <fmt/format.h>

#include "framework/config/app_config.h"
#include "reward/core/controller/red_packet_global_config.h"

namespace game {

namespace {

constexpr std::string_view kProductName = "数字方块";

// clang-format off
constexpr std::string_view kLotteryRules =
    "活动规则\n\n"
    "1.你可以通过领取红包获得抽奖机会，当您的领取红包数达到特殊奖励数字时（20、40、60、80等），您可以进行一次抽奖；\n"
    "2.抽奖可抽中：红包奖励、提现奖励，中的任意一个奖励；红包奖励会直接加入到您在{0}的钱包，您达到常规提现要求即可提现；\n"
    "提现奖励，您需要在提现有效时间内进行提现，只要您的{0}钱包余额足够，且在有效期内，您即可进行一次提现；\n"
    "3.每30天为一期活动，例如9月1日0点-9月30日23点59分为第一期，10月1日0点为第二期，依次类推\n"
    "4.如发现有作弊行为，{0}有权取消您的活动资格";

constexpr std::string_view kCancellationNotice =
    "如您注销{0}账号，您将无法再以此账号登录和使用{0}产品与服务。您注销账号后，账号内的所有数据信息（包括您所获取的红包余额）将无法恢复，请您注销前慎重考虑。\n"
    "如您经过慎重考虑后仍确定注销{0}账号，请您仔细阅读并充分理解《{0}用户账号注销协议》的内容，并请特别关注本协议中加粗形式的条款内容。在同意全部内容、且在账号符合全部注销条件后，请您按照注销操作指引进行操作。\n"
    "您勾选本注销协议并点击【确认】按钮操作的，视为您已经同意并签署和遵守本协议全部内容，本协议即具备相应的法律效力。";
// clang-format on

void WordTexts(reward::RedPacketTexts& texts) {
    // Here and below, {0} and {1} are stored unfilled, so a rewording must keep the same numbers
    // with the same meaning.
    texts.Red388PlaneLockTips = "通{0}关解锁";
    texts.Red3100PlaneLockTips = "通关{0}关解锁";
    texts.ClockGoalTips = "{0}个红包";
    texts.CashChanceTips = "距离下次提现机会,还差{0}个红包";
    texts.DoubleRewardCloseTips = "继续赚钱";
    texts.FirstGetRewardTips = "继续赚钱";
    texts.CashGoalTips01 = "领取{0}个红包即可提现";
    texts.CashNewbieTips01 = "领取{0}个红包,且余额充足即可提现";
    texts.CashNewbieTips02 = "[当前已领取红包数目]{0}个";
    texts.CashNewbieTips03 = "还差{0}个";
    texts.CashNewbieTips04 = "领取{0}个红包即可提现";
    // {0} is the number of envelopes a day and {1} the number still missing: 5 and 2 read as five
    // a day, two to go.
    texts.CashDaKaTips01 =
        "每天领取<color=#FF0000>{0}</color>个红包自动打卡，差<color=#FF0000>{1}</color>个红包打卡成功";
    // The same order with days: first the run that is needed, then what is left of it.
    texts.CashDaKaTips02 = "连续打卡{0}天才能提现，还差{1}天打卡";
    // clang-format off
    texts.TaskPlaneTips01 =
        "再领取<size=40><color=#FFD322>{0}</color></size>个红包,即可<size=40><color=#FFD322>提现</color></size>哦";
    // Unlike the text before, this one speaks of withdrawing again.
    texts.TaskPlaneTips02 =
        "再领取<size=40><color=#FFD322>{0}</color></size>个红包,再次<size=40><color=#FFD322>提现</color></size>哦";
    // clang-format on
    texts.GetCashLotteryRewardBtnTips = "继续闯关";
    texts.taskWindowTitle1 = "红包成就";
    texts.taskWindowTitle2 = "每日任务";
    texts.Red2CashProgressPlaneTips = "领取红包即可提现！机会多多！金额不限！";
    // A literal brace added to either notice would have to be doubled, because fmt reads single
    // ones as placeholders.
    texts.Red2LotteryExplainDesc = fmt::format(kLotteryRules, kProductName);
    // One argument fills each {0}, including the one inside the agreement's title.
    texts.logoutWindowDesc = fmt::format(kCancellationNotice, kProductName);
}

}  // namespace

void InitRedPacketDesc() {
    WordTexts(reward::texts());

    const auto& app = framework::AppConfig::Instance();
    reward::RedPacketOptions& options = reward::RedPacketGlobalConfig::options();
    options.WeChatAppId = app.wxAppId;
    options.yinsizhenceUrl = app.privacyPolicyUrl;
    options.yonghuxieyiUrl = app.userAgreementUrl;
    // The assignment replaces the whole list, so earlier entries do not survive.
    options.SDKSupportUserType = {"F"};
}

}  // namespace game
