/*
 * Keeps the player's account record and passes its changes on. Setters store a value first and
 * then, depending on the field, copy it to CGBase, raise an event or recompute a red point, so
 * listeners already find the new value. Several lists stay in the record as JSON text and are
 * parsed at each query. Strategy decides which balance counts, tickets for F and money otherwise,
 * and which red points RefreshData renews.
 */
#include "reward/core/state/gc_new_login.h"

#include <limits>

#include "reward/core/core.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/core/services/red_point.h"
#include "reward/core/state/embedded_json.h"

namespace reward {
namespace {

using enum Red2RedPointType;

constexpr double kTicketsPerYuan = 10000;
constexpr int kTenDayStreak = 10;
constexpr int kCheckInByAdverts = 2;  // of cashConditionType

PerRun<GCNewLogin> nobodysAccount;

// An empty, null or unreadable list holds nothing, so the answer is then false.
bool ListHolds(const std::string& list, int id) {
    const auto ids = ParseEmbeddedList<int>(list);
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// Without a login this gives a blank record, so callers need no null check. What they write to it
// does not reach the account that arrives later; ask hasAccount where the difference matters.
GCNewLogin& account() {
    return hasAccount() ? *controller().gcNewLogin : *nobodysAccount;
}

bool hasAccount() {
    return controller().gcNewLogin != nullptr;
}

void GCNewLogin::VisitJson(engine::JsonFields& jsonField) {
    ENGINE_EACH_FIELD(
        jsonField, id, currentMoney, totalMoney, currentGold, cashedIdList, bindIcon, nickName, openId, token,
        sub, totalPassCount, totalCashDrawCount, maxPassId, redPoint, surplusDrawNum, hadSign,
        cumulateSignCount, cumulateClock, cumulateClockInCount, totalClock, cashConditionType, todayPassCount,
        totalAdCount, cashAdCount, todayHadClock, todayAdCount, todayRedCount, perClockNeedPass, hadClock,
        clockedCashIdList, cumulateLoginDays, playerLevel, totalLoginDays, receiveClockIdList, hadBubbleRed,
        hadBoxRed, rainWaitTime, needPassForExchangeCash, cashDrawStartTime, surplusCashDrawTime,
        exchangeCashTime, exchangeTimeCashPassNum, cashChanceData, countdownTimeRedList, momentSignList,
        singleADrawRemainTime, singleASurplusCount, totalUseSingleACount, singleACurrentMoney,
        todayUsedSingleACount, singleATotalMoney, singleBDrawRemainTime, singleBSurplusCount,
        todayUsedSingleBCount, totalUseSingleBCount, singleBCurLuckyStar, downTimeRed, todayCapsuleCount,
        totalSignCount, tenDaysHadSign, sevenDaySignCount, canUseTenSignTurntable, sevenDaysHadSign,
        welfareLevel, welfareExp, surplusCanMultipleWelfareAdCount, surplusNoMultipleWelfareAdCount,
        surplusDailyRedCount, surplusCanMultipleWelfareTime, surplusNoMultipleWelfareTime, totalCashCount,
        hadRed, totalRedCount, currentTicket, extraDividents, extraTicket, canGetExtraTicket,
        hadPassForIncreaseCash, increaseCashNeedPass, surplusTurntableNum, cashModelList,
        multipleIconSurplusTime, identity, certificationTips)
}

// CGBase gets the amount even when the event is held back. The record keeps the double, while
// CGBase receives a float.
void GCNewLogin::SetCurrentMoney(double money, bool needBroadEvent) {
    currentMoney = money;
    CGBase::SetPlayerMoney(static_cast<float>(money));
    if (needBroadEvent) currMoneyChange->BroadCastEvent();
}

void GCNewLogin::SetCurrentGold(int64_t gold, bool needBroadEvent) {
    currentGold = gold;
    CGBase::SetPlayerGold(gold);
    if (needBroadEvent) currGoldChange->BroadCastEvent();
}

// Unlike the current balance, the total raises no event here.
void GCNewLogin::SetTotalMoney(double money) {
    totalMoney = money;
    CGBase::SetPlayerTotalMoney(static_cast<float>(money));
}

void GCNewLogin::SetRedPoint(int count) {
    redPoint = count;
    // Adds in 64 bits and caps the sum, since two large counts could overflow an int: 2147483647
    // plus 3 is sent as 2147483647.
    const int64_t total = int64_t{count} + Red2RedPoint::GetRedPointTypeNum(taskMoment);
    constexpr int kMost = std::numeric_limits<int>::max();
    Red2RedPoint::BroadRedPointEvent(AllTask, static_cast<int>(std::min<int64_t>(total, kMost)));
}

void GCNewLogin::SetTotalPassCount(int count) {
    totalPassCount = count;
    totalPassCountChange->BroadCastEvent();
}

// This count, today's red packets and the received list each renew the same label, because its
// text depends on check-in progress.
void GCNewLogin::SetCumulateClockInCount(int count) {
    cumulateClockInCount = count;
    RefreshDakaHongRedPoint();
}

void GCNewLogin::SetTodayRedCount(int count) {
    todayRedCount = count;
    RefreshDakaHongRedPoint();
}

void GCNewLogin::SetReceiveClockIdList(std::string list) {
    receiveClockIdList = std::move(list);
    RefreshDakaHongRedPoint();
}

// Shares its event with SetHadBubbleBox; the argument tells listeners which bubble changed.
void GCNewLogin::SetHadBubbleRed(bool value) {
    hadBubbleRed = value;
    hadBubbleRedEvent->BroadCastEvent(Red2BubbleType::redPacket);
}

void GCNewLogin::SetHadBubbleBox(bool value) {
    hadBoxRed = value;
    hadBubbleRedEvent->BroadCastEvent(Red2BubbleType::Box);
}

// Store before refreshing: the controller takes no argument and has to find the new count in the
// record.
void GCNewLogin::SetSingleASurplusCount(int value) {
    singleASurplusCount = value;
    controller().Refresh88PlaneRedPoint();
}

void GCNewLogin::SetSingleBSurplusCount(int value) {
    singleBSurplusCount = value;
    controller().Refresh100PlaneRedPoint();
}

void GCNewLogin::SetDownTimeRed(std::string value) {
    // The text must be in place before the controller sets up its data again.
    downTimeRed = std::move(value);
    controller().InitRed3DownRedData();
}

void GCNewLogin::SetTenDaySignState(bool state) {
    tenDaysHadSign = state;
    RefreshRed4SignRedPoint();
}

void GCNewLogin::SetSevenDaySignState(bool state) {
    sevenDaysHadSign = state;
    RefreshRed4SignRedPoint();
}

void GCNewLogin::SetWelfareExp(int value, bool isBroadEvent) {
    welfareExp = value;
    // A silent change skips the welfare red point as well as the event, so the caller has to renew
    // it if needed.
    if (!isBroadEvent) return;
    WelfareExpChange->BroadCastEvent();
    RefreshRed4FuliRedPoint();
}

void GCNewLogin::SetHaveRed(bool value, bool isBroadEvent) {
    hadRed = value;
    if (isBroadEvent) GlobalRedPacketManager::RedPacketStateChangeEvent->BroadCastEvent();
}

void GCNewLogin::SetCurrentTicket(int num, bool needBroad) {
    currentTicket = num;
    if (needBroad) RedPacketFEvent::CurrTicketChange->BroadCastEvent();
}

void GCNewLogin::SetExtraTicket(int num, bool needBroad) {
    extraTicket = num;
    // The extra ticket event is raised under strategy F alone; SetCurrentTicket has no such test.
    if (needBroad && IsStrategy("F")) RedPacketFEvent::ExtraTicketChange->BroadCastEvent();
}

// Parses the list, changes one count and writes the whole text back, since the record keeps no
// parsed copy. An id that is not listed changes no count, but the event still goes out.
void GCNewLogin::RefreshCashListItem(int cashId, int surplusCount) {
    auto items = ParseEmbedded<std::vector<cashModelListItem>>(cashModelList);
    if (items) {
        const auto item = std::ranges::find(*items, cashId, &cashModelListItem::id);
        if (item != items->end()) item->num = surplusCount;
    }
    cashModelList = engine::ToJson(items);
    RedPacketFEvent::CashNumChange->BroadCastEvent();
}

void GCNewLogin::RefreshRed4SignRedPoint() const {
    const int seven = !sevenDaysHadSign;
    // One of three reasons is enough: today's sign-in is open, a streak of exactly ten still has
    // its turntable, or the ten-day tier can be cashed.
    const int ten = !tenDaysHadSign || (cumulateSignCount == kTenDayStreak && canUseTenSignTurntable) ||
                    controller().DTenSignCanCash;
    Red2RedPoint::BroadRedPointEvent(Red4SevenSign, seven);
    Red2RedPoint::BroadRedPointEvent(Red4TenSign, ten);
    // The parent point takes the sum, from 0 to 2. If seven-day sign-in is done and the ten-day
    // one is open, it gets 1.
    Red2RedPoint::BroadRedPointEvent(Red4Sign, seven + ten);
}

void GCNewLogin::RefreshRed4FuliRedPoint() const {
    // The test becomes 1 or 0, so this shows that adverts are left, not how many.
    Red2RedPoint::BroadRedPointEvent(
        Red4FuLi, surplusCanMultipleWelfareAdCount > 0 || surplusNoMultipleWelfareAdCount > 0);
}

void GCNewLogin::RefreshRed6RedPoint() const {
    Red2RedPoint::BroadRedPointEvent(Red6CashTime, hadPassForIncreaseCash >= increaseCashNeedPass);
    Red2RedPoint::BroadRedPointEvent(Red6Sign, !hadSign);
    // Sends the number of turns itself, where the two points above send 1 or 0.
    Red2RedPoint::BroadRedPointEvent(Red6Wheel, surplusTurntableNum);
    RefreshDakaHongRedPoint();
}

void GCNewLogin::RefreshDakaHongRedPoint() const {
    const bool claimable = std::ranges::any_of(
        tables().clockInPage, [](const auto& row) { return row.State() == ClockInState::CanGet; });
    // Later lines override earlier ones. With five needed, three packets show "3/5" and five show
    // the finished text, but a row that can be claimed replaces either.
    std::string text = fmt::format("{}/{}", todayRedCount, perClockNeedPass);
    if (todayRedCount >= perClockNeedPass) text = "已完成";
    if (claimable) text = "可领取";
    RedDotRedPoint::BroadRedPointEvent(Red6Daka, {text, true});
}

// Other strategies have no red points to renew here, but the total is handed on for each of them.
void GCNewLogin::RefreshData() {
    if (IsStrategy("D")) {
        RefreshRed4SignRedPoint();
        RefreshRed4FuliRedPoint();
    } else if (IsStrategy("F")) {
        RefreshRed6RedPoint();
    }
    // The value stays the same; going through the setter gives it to CGBase.
    SetTotalMoney(totalMoney);
}

// Under strategy F the tickets are the balance, so they are converted and currentMoney is ignored.
float GCNewLogin::CurrentMoney() const {
    return static_cast<float>(IsStrategy("F") ? RedPacketUtils::ChangeTicketToMoney(currentTicket)
                                              : currentMoney);
}

// Compares whole tickets, because sums of doubles miss by tiny amounts. A balance of 0.1 + 0.7 is
// stored slightly below 0.8, yet both round to 8000 tickets and the price is met.
bool GCNewLogin::CanAfford(double yuan) const {
    const double balanceTickets =
        IsStrategy("F") ? currentTicket : std::round(currentMoney * kTicketsPerYuan);
    return balanceTickets >= std::round(yuan * kTicketsPerYuan);
}

std::string GCNewLogin::GetCurrentMoney() const {
    // Tickets are shown in yuan with three decimals, so 12500 become 1.250; money has two.
    return IsStrategy("F") ? FixedNumber(currentTicket / kTicketsPerYuan, 3) : FixedNumber(currentMoney, 2);
}

float GCNewLogin::GetCanConvertMoney() const {
    // Converts before dividing, or integer division would lose the fraction: at a rate of 100, 150
    // gold give 1.5.
    return static_cast<float>(currentGold) /
           static_cast<float>(RedPacketGlobalConfig::options().moneyToGoldRate);
}

int GCNewLogin::GetTodayClockCount() const {
    // Condition type 2 counts today's adverts; other types count today's passes.
    return cashConditionType == kCheckInByAdverts ? todayAdCount : todayPassCount;
}

// Returns a freshly parsed copy, so changing it leaves the record as it was. Keep the result when
// several lookups follow, as each call parses again.
std::vector<CountdownTimeRed> GCNewLogin::CountdownTimeRedList() const {
    return ParseEmbeddedList<CountdownTimeRed>(countdownTimeRedList);
}

// None means that the text is empty, null or unreadable.
std::optional<CountdownTimeRed> GCNewLogin::DownTimeRed() const {
    return ParseEmbedded<CountdownTimeRed>(downTimeRed);
}

std::vector<int> GCNewLogin::haveMomentList() const {
    return ParseEmbeddedList<int>(momentSignList);
}

bool GCNewLogin::isMomentHaveSign(int momentId) const {
    return ListHolds(momentSignList, momentId);
}

// Looks in the cashed tiers; checkClockCashIdList looks in a separate list, so the same id can
// give different answers.
bool GCNewLogin::checkCashIdList(int tierId) const {
    return ListHolds(cashedIdList, tierId);
}

bool GCNewLogin::checkClockCashIdList(int tierId) const {
    return ListHolds(clockedCashIdList, tierId);
}

bool GCNewLogin::checkDakaIdHaveExist(int rowId) const {
    return ListHolds(receiveClockIdList, rowId);
}

int GCNewLogin::GetCashModelRemainCount(int tierId) const {
    const auto items = ParseEmbeddedList<cashModelListItem>(cashModelList);
    const auto item = std::ranges::find(items, tierId, &cashModelListItem::id);
    // Zero can mean that the count is used up, that the tier is not listed or that the list could
    // not be read.
    return item == items.end() ? 0 : item->num;
}

}  // namespace reward
