/*
 * Signs the player in when the window loads, shows the amount won and lets an advert add to it.
 * The reply first goes to StoreSign, which updates the account and tells the entry's guide hand,
 * and then to the window, which fills the success panel and redraws the strip from the account.
 * Without a new sign-in the panel stays hidden and only the strip is filled.
 */
#include "reward/windows_ab/strategy_b/sign_window.h"

#include "reward/windows_ab/common/shared/pulse.h"
#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_ab/strategy_b/entry_rules.h"

namespace reward {
namespace {

constexpr int kSeriesDays = 7;

// Days count from 1. Empty for a day that the table lacks.
std::string DayAmount(int day) {
    const auto& page = tables().newSignPage;
    // Day 7 reads page[6]. The signed size keeps the comparison with an int day sound.
    return day >= 1 && day <= std::ssize(page) ? PlainNumber(page[day - 1].rewardNum) + "元" : "";
}

void StoreSign(const GCSignTrigger& reply) {
    // Must be set before the broadcast, because Red2SignPlane reads hadSign in its handler to
    // decide on the guide hand.
    account().hadSign = reply.hadSign;
    GlobalRedPacketManager::guideEvent->BroadCastEvent(GuideType::SignGuide);
    account().cumulateSignCount = reply.cumulateSignCount;
    account().SetCurrentMoney(reply.currentMoney, true);
}

}  // namespace

void Red2SignTipItem::Init(int dayNumber, const std::string& amount, bool isSigned) {
    day->SetText(fmt::format("{}天", dayNumber));
    num->SetText(amount);
    // Exactly one pair shows: the day and its amount before signing, the background and tick
    // after.
    for (Node* open : {&day->node(), &num->node()}) open->SetActive(!isSigned);
    for (Node* tick : {bg, rightIcon}) tick->SetActive(isSigned);
}

void Red2SignListItem::SetData(int day, bool isSigned) {
    dayText->SetText(fmt::format("第 {} 天", day));
    moneyNum->SetText(DayAmount(day));
    haveSignPlane->SetActive(isSigned);
    noSignPlane->SetActive(!isSigned);
}

void Red2SignWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().signSuccessPlane->SetActive(false);
    StartPulse(*ctrl().multiBg);
    ctrl().backBtn->OnClick(*this, &Red2SignWindow::Close);
    ctrl().signSuccessCloseBtn->OnClick(*this, [this] { ctrl().signSuccessPlane->SetActive(false); });
    ctrl().doubleSignBtn->OnClick(*this, &Red2SignWindow::DoubleByAdvert);

    if (!account().hadSign) {
        // Two handlers, since storing must happen even if the window is closed before the reply.
        // It is added first, so that the window's handler finds the new count in the account.
        const auto request = CGSignTrigger::Send()->AddMessageEvent(StoreSign);
        request->AddMessageEvent(*this, &Red2SignWindow::ReceiveSignMsg);
    }
    ShowNativeAdvert(*ctrl().adRect, "SignWindow", ctrl());
}

void Red2SignWindow::RefreshData() {
    const std::string goal = DayAmount(kSeriesDays);
    // Left blank when the table has no seventh day, rather than promising an amount that is not
    // there.
    ctrl().signSevenTips->SetText(goal.empty() ? "" : "连续签到7天，可提现" + goal);
    RefreshTipList();
}

void Red2SignWindow::OnClose() {
    WindowBase::OnClose();
    HideNativeAdvert();
}

void Red2SignWindow::RefreshTipList() {
    const int signedDays = account().cumulateSignCount;
    int day = 1;
    // Days follow the order of the children. With 3 signed days, items 1 to 3 are ticked and the
    // rest show their amounts.
    for (Red2SignTipItem* item : ctrl().signTipListParent->GetAllInChildren<Red2SignTipItem>(true)) {
        item->Init(day, DayAmount(day), day <= signedDays);
        ++day;
    }
    ctrl().signProgressTips->SetText(fmt::format("已经连续签到{}天", signedDays));
}

void Red2SignWindow::ReceiveSignMsg(const GCSignTrigger& reply) {
    // Kept for ReceiveDoubleSign, which needs the day's amount to show the sum.
    todayYuan_ = reply.redMoney;
    int day = 1;
    for (Red2SignListItem* item : ctrl().signListParent->GetAllInChildren<Red2SignListItem>(true)) {
        item->SetData(day, day <= reply.cumulateSignCount);
        ++day;
    }
    ctrl().signSuccessPlane->SetActive(true);
    ShowReward(todayYuan_);
    ctrl().signSuccessTips->SetText(
        fmt::format("已签到<color=#FF0000>{}</color>天,连续签到<color=#FF0000>7</color>天有惊喜",
                    reply.cumulateSignCount));
    RefreshTipList();
    // The native advert gives way to the success panel. OnClose hides it as well, for the case
    // where no reply came.
    HideNativeAdvert();
}

// A watched advert pays even if the window has closed behind it.
void Red2SignWindow::DoubleByAdvert() {
    const auto claim = [show = WhileAlive(*this, &Red2SignWindow::ReceiveDoubleSign)](const ads::AdInfo&) {
        return CGDoubleReward::Send(DoubleRewardType::Sign)
            ->AddMessageEvent([show](const GCDoubleReward& reply) {
                // Stands outside show, which does nothing once the window is gone.
                account().SetCurrentMoney(reply.currentMoney, true);
                show(reply);
            });
    };
    doubling_.Take(*this, {"DoubleSignReward"}, claim);
}

void Red2SignWindow::ReceiveDoubleSign(const GCDoubleReward& reply) {
    // The reply holds just the extra part: 0.3 from the sign-in and 0.3 more are shown as +0.60元.
    // The button then goes, so the same amount is not offered twice.
    ShowReward(todayYuan_ + reply.GetRewardNum());
    ctrl().doubleSignBtn->node().SetActive(false);
}

void Red2SignWindow::ShowReward(double yuan) {
    ctrl().signRewardText->SetText("+" + FixedNumber(yuan, 2) + "元");
}

void Red2SignPlane::OnCreate() {
    CheckShowState();
    mainBtn->OnClick([this] {
        // Hidden on the tap itself, without waiting for the sign-in reply.
        guideHand->SetActive(false);
        controller().DataTracking("OpenSignWindow");
        UI().OpenUI<Red2SignWindow>();
    });
    RefreshGuideHand();
    GCNewLogin::totalPassCountChange->AddEventHandler(*this, &Red2SignPlane::CheckShowState);
    GlobalRedPacketManager::guideEvent->AddEventHandler(*this, &Red2SignPlane::RefreshGuideEvent);
}

// The entry is meant for an unfinished series: 6 signed days still show it, 7 do not. It is
// checked at creation and when the pass count changes.
void Red2SignPlane::CheckShowState() {
    allParent->SetActive(RedPacketGlobalConfig::isOpenSign() && HasPassedALevel() &&
                         account().cumulateSignCount < kSeriesDays);
}

void Red2SignPlane::RefreshGuideHand() {
    guideHand->SetActive(!account().hadSign);
}

// guideEvent serves several guides; the other types leave the hand as it is.
void Red2SignPlane::RefreshGuideEvent(GuideType type) {
    if (type == GuideType::SignGuide) RefreshGuideHand();
}

}  // namespace reward
