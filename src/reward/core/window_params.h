/*
 * Carries what an opener wants a reward window to show, together with the callbacks to run
 * afterwards. Each record derives from UIOpenWindowParameterBase, so one pointer type can carry
 * them all to OpenUI, and the richer reward records extend the plainer ones. Strings and actions
 * are taken by value and moved in, so a record owns its copies and doesn't depend on the opener's
 * variables. What an action captures by reference must still outlive the window.
 */
#pragma once

// The records that reward windows are opened with. Any action may be empty.
//
//     UI().OpenUI("Red2TipsWindow", std::make_shared<Red2TipsWindowParameterBase>(text, "确定"));

#include <memory>
#include <string>

#include "reward/core/enums.h"
#include "reward/core/prelude.h"

namespace reward {

// The declaration is enough here, since a shared_ptr member doesn't need the complete type. A file
// that reads the reply's fields must include its definition.
struct GCRed3Lottery;

struct Red2TipsWindowParameterBase : UIOpenWindowParameterBase {
    Red2TipsWindowParameterBase() = default;
    // Inside the parentheses each name means the parameter, which is left moved-from. Code added
    // to the body would see that parameter too, and would have to write this->desc to read the
    // stored text.
    Red2TipsWindowParameterBase(std::string desc, std::string btnDesc, Action closeAction = {})
        : desc(std::move(desc)), btnDesc(std::move(btnDesc)), closeAction(std::move(closeAction)) {}

    std::string desc;
    std::string btnDesc;
    Action closeAction;
};

struct Red2OtherRewardWindowParameterBase : UIOpenWindowParameterBase {
    Red2OtherRewardWindowParameterBase() = default;
    Red2OtherRewardWindowParameterBase(std::string contentDesc, std::string confirmDesc,
                                       Action confirmAction = {})
        : contentDesc(std::move(contentDesc)),
          confirmDesc(std::move(confirmDesc)),
          confirmAction(std::move(confirmAction)) {}

    std::string contentDesc;
    std::string confirmDesc;
    Action confirmAction;
};

struct Red2GetADRewardWindowParameter : Red2OtherRewardWindowParameterBase {
    Red2GetADRewardWindowParameter() = default;
    // The type comes first, unlike in the base, whose constructor takes over the texts and the
    // action.
    Red2GetADRewardWindowParameter(int bounusType, std::string contentDesc, std::string confirmDesc,
                                   Action confirmAction = {})
        : Red2OtherRewardWindowParameterBase(std::move(contentDesc), std::move(confirmDesc),
                                             std::move(confirmAction)),
          bounusType(bounusType) {}

    int bounusType = 0;
};

struct Red2GetCashRewardParams : UIOpenWindowParameterBase {
    Red2GetCashRewardParams() = default;
    // For rewards without welfare points: it forwards to the longer constructor with 0 points, so
    // the members are set in one place.
    Red2GetCashRewardParams(double money, int bonusType, DoubleRewardType doubleRewardType,
                            Action closeAction = {})
        : Red2GetCashRewardParams(money, bonusType, 0, doubleRewardType, std::move(closeAction)) {}
    // The points stand between the bonus type and the double-reward type. Money and points are
    // both doubles, so swapping them would still compile.
    Red2GetCashRewardParams(double money, int bonusType, double fuLiReward, DoubleRewardType doubleRewardType,
                            Action closeAction = {})
        : money(money),
          fuLiReward(fuLiReward),
          bonusType(bonusType),
          RewardType(doubleRewardType),
          closeAction(std::move(closeAction)) {}

    double money = 0;       // yuan
    double fuLiReward = 0;  // welfare points
    int bonusType = 0;
    DoubleRewardType RewardType = DoubleRewardType::None;
    Action closeAction;
};

struct Red3GetRedPacketRewardParams : Red2GetCashRewardParams {
    Red3GetRedPacketRewardParams() = default;
    // The third number here is extraMoney, where the base's longer constructor takes welfare
    // points. The base is called without points, so fuLiReward stays 0.
    Red3GetRedPacketRewardParams(double money, int bonusType, double extraMoney, bool isShowNative,
                                 DoubleRewardType doubleRewardType, Action closeAction = {})
        : Red2GetCashRewardParams(money, bonusType, doubleRewardType, std::move(closeAction)),
          extraMoney(extraMoney),
          isShowNative(isShowNative) {}

    double extraMoney = 0;  // what a rewarded advert adds
    bool isShowNative = false;
};

struct Red3GetTenRewardParams : UIOpenWindowParameterBase {
    Red3GetTenRewardParams() = default;
    // The record shares ownership of the reply, so the reply lives at least as long as the record,
    // and const keeps it from being changed through this pointer. It is null after default
    // construction.
    explicit Red3GetTenRewardParams(std::shared_ptr<const GCRed3Lottery> gcRed3Lottery,
                                    Action closeAction = {})
        : gcRed3Lottery(std::move(gcRed3Lottery)), closeAction(std::move(closeAction)) {}

    std::shared_ptr<const GCRed3Lottery> gcRed3Lottery;
    Action closeAction;
};

struct Red2ChanceLotteryParams : UIOpenWindowParameterBase {
    static constexpr int kCashDraw = 1;
    static constexpr int kTenDaySignWheel = 2;

    // Without an argument this asks for the cash draw. It is explicit so that a bare int doesn't
    // turn into a record unnoticed.
    explicit Red2ChanceLotteryParams(int type = kCashDraw) : type(type) {}

    int type;
};

struct Red4FuliRewardParams : UIOpenWindowParameterBase {
    Red4FuliRewardParams() = default;
    Red4FuliRewardParams(int showExp, int doubleExp) : showExp(showExp), doubleExp(doubleExp) {}

    int showExp = 0;
    int doubleExp = 0;
};

struct Red4LuckPacketParams : UIOpenWindowParameterBase {
    Red4LuckPacketParams() = default;
    // Both numbers are ints, so their order isn't checked: the highest pass comes before the
    // player's level. To give only a fail action, pass {} for the close action.
    Red4LuckPacketParams(int maxPassId, int playerLevel, Action closeAction = {}, Action failAction = {})
        : CloseAction(std::move(closeAction)),
          FailAction(std::move(failAction)),
          maxPassId(maxPassId),
          playerLevel(playerLevel) {}

    Action CloseAction;
    Action FailAction;
    int maxPassId = 0;
    int playerLevel = 0;
};

struct Red6RequestRedPacketParameter : UIOpenWindowParameterBase {
    Red6RequestRedPacketParameter() = default;
    Red6RequestRedPacketParameter(reward::Red6DividentType red6DividentType, int targetId,
                                  Action closeAction = {})
        : Red6DividentType(red6DividentType), CloseAction(std::move(closeAction)), TargetId(targetId) {}

    // The member has the same name as its type and hides it inside this struct, so the type needs
    // the reward:: qualifier here and in the constructor.
    reward::Red6DividentType Red6DividentType = reward::Red6DividentType::Level;
    Action CloseAction;
    int TargetId = 0;  // the task's id for task and achievement packets, otherwise 0
};

struct Red6ReceiveRedPacketParams : UIOpenWindowParameterBase {
    Red6ReceiveRedPacketParams() = default;
    // No qualifier is needed here, because the member is called dividentType and leaves the enum's
    // name visible.
    Red6ReceiveRedPacketParams(int ticketNum, Red6DividentType red6DividentType)
        : TicketNum(ticketNum), dividentType(red6DividentType) {}

    int TicketNum = 0;
    Red6DividentType dividentType = Red6DividentType::Level;
};

}  // namespace reward
