#pragma once

#include <string>

namespace reward {

// The texts of the reward windows, which a host may reword for its own game. {n} stands for a value.
struct RedPacketTexts {
    std::string ClockProgressTips = "{0}/{1}首,每天猜够{2}首自动打卡";
    std::string ClockGoalTips = "{0}首";
    std::string CashChanceTips = "距离下次提现机会,还差{0}首歌";
    std::string DoubleRewardCloseTips = "下一首，继续赚钱";
    std::string DoubleRewardCloseTips2 = "下一首";
    std::string FirstGetRewardTips = "继续猜歌";
    std::string CashGoalTips01 = "猜对{0}首即可提现";
    std::string CashNewbieTips01 = "猜对{0}首歌曲,且余额充足即可提现";
    std::string CashNewbieTips02 = "[当前已猜对歌曲数目]{0}首";
    std::string CashNewbieTips03 = "还差{0}首";
    std::string CashNewbieTips04 = "猜对{0}首歌即可提现";
    std::string CashDaKaTips01 =
        "每天猜对<color=#FF0000>{0}</color>首自动打卡，差<color=#FF0000>{1}</color>首打卡成功";
    std::string CashDaKaTips02 = "连续打卡{0}天才能提现，还差{1}天打卡";
    std::string TaskPlaneTips01 =
        "再猜对<size=40><color=#FFD322>{0}</color></size>首歌,即可<size=40><color=#FFD322>提现</color></"
        "size>哦";
    std::string TaskPlaneTips02 =
        "再猜对<size=40><color=#FFD322>{0}</color></size>首歌,再次<size=40><color=#FFD322>提现</color></"
        "size>哦";
    std::string TaskPlaneTips03 = "恭喜你获得提现机会，快去提现吧";
    std::string GetCashLotteryRewardBtnTips = "继续猜歌闯关";
    std::string taskWindowTitle1 = "猜歌任务";
    std::string taskWindowTitle2 = "每日任务";
    std::string Red2CashProgressPlaneTips = "猜歌即可提现！机会多多！金额不限！";
    std::string Red388PlaneLockTips = "{0}级解锁";
    std::string Red3100PlaneLockTips = "领取{0}个红包解锁";
    std::string Red2LotteryExplainDesc =
        "活动规则\n\n"
        "1."
        "你可以通过猜对歌曲获得抽奖机会，当您的猜对歌曲数达到特殊奖励数字时（20、40、60、80等），您可以进行一"
        "次抽奖；\n"
        "2."
        "抽奖可抽中：红包奖励、提现奖励，中的任意一个奖励；红包奖励会直接加入到您在青柠星球岛的钱包，您达到常"
        "规提现要求即可提现；\n"
        "提现奖励，您需要在提现有效时间内进行提现，只要您的青柠星球岛钱包余额足够，且在有效期内，您即可进行一"
        "次提现；\n"
        "3.每30天为一期活动，例如9月1日0点-9月30日23点59分为第一期，10月1日0点为第二期，依次类推\n"
        "4.如发现有作弊行为，青柠星球岛有权取消您的活动资格";
    std::string logoutWindowTitle = "用户账号注销协议";
    std::string logoutWindowDesc =
        "如您注销青柠星球岛账号，您将无法再以此账号登录和使用青柠星球岛产品与服务。您注销账号后，账号内的所有"
        "数据信息（包括您所获取的红包余额）将无法恢复，请您注销前慎重考虑。\n"
        "如您经过慎重考虑后仍确定注销青柠星球岛账号，请您仔细阅读并充分理解《青柠星球岛用户账号注销协议》的内"
        "容，并请特别关注本协议中加粗形式的条款内容。在同意全部内容、且在账号符合全部注销条件后，请您按照注销"
        "操作指引进行操作。\n"
        "您勾选本注销协议并点击【确认】按钮操作的，视为您已经同意并签署和遵守本协议全部内容，本协议即具备相应"
        "的法律效力。";
    std::string logoutWindowXieYiDesc = "<color=#427EC6>《用户账号注销协议》</color>";
    std::string DaKaProgressPlaneTips1 = "每天通过{0}关自动打卡，累计打卡{1}天即可提现";
    std::string DaKaProgressPlaneTips2 = "打卡条件:通关<color=#FF0000>{0}</color>/{1}关";
    std::string DaKaProgressPlaneTips3 = "今日通过{0}关，可立即提现{1}元！";
    std::string DaKaProgressPlaneTips4 = "今日打卡已成功，请立即提现！微信秒到账！";
    std::string DaKaProgressPlaneTips5 = "已累计打卡{0}天，请立即提现。微信秒到账！";
    std::string cashTaskWindowTips1 = "领取{0}个红包即可获得";
    std::string cashTaskWindowTips2 = "还差{0}个红包即可完成任务";
    std::string red6WithDrawTips =
        "注意事项\n\n"
        "1."
        "特别强调：青柠星球岛应用内无任何充值入口，不需要用户付费使用，谨防上当受骗；青柠星球岛应用内所有活动"
        "与所发奖励，与苹果公司无任何关系\n"
        "2.由于微信提现支付需要实名制，非实名制用户账号无法支持提现，请务必将提现的微信号进行实名认证\n"
        "3.单笔提现金额最低0.3元，最高2000元\n"
        "4.提现申请通常需要1-3个工作日内审核到账，请您耐心等待\n"
        "5.如发现作弊、外挂等违规手段获取奖励，青柠星球岛有权判定奖励无效";
};

RedPacketTexts& texts();

}  // namespace reward
