/*
 * Draws two daily sign-in series from the account and turns clicks into sign requests. RefreshData
 * redraws both halves, and a click goes through a video claim whose callback sends the sign
 * message and hands it the redraw for that half. Each redraw reads account() afresh, so it shows a
 * new sign only after the account has changed. The model at the end opens the window from the main
 * screen and hides its button once nothing is left to do.
 */
#include "reward/windows_cf/strategy_d/red4_sign_window.h"

#include <algorithm>

#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"
#include "reward/core/net/red4_messages.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {
namespace {

constexpr int kStreakDays = 10, kListDays = 7;

struct ButtonState {
    const char* label;
    bool isDone;
};

ButtonState SignState(bool hasSigned) {
    return {hasSigned ? "已签到" : "签到", hasSigned};
}

// The order of the tests matters. Unsigned today, or signed on day 4 of 10, gives the plain sign
// label; only day 10 with today signed goes on to the wheel, then to the withdrawal, then to the
// label for a used turn.
ButtonState TenDayState() {
    const GCNewLogin& player = account();
    if (!player.tenDaysHadSign || player.cumulateSignCount != kStreakDays)
        return SignState(player.tenDaysHadSign);
    if (player.canUseTenSignTurntable) return {"抽奖", false};
    return {controller().DTenSignCanCash ? "提现" : "已抽奖", true};
}

void ShowState(const Red4SignWindowCtrl& ctrl, Button& button, Text& label, ButtonState state) {
    button.image()->sprite = state.isDone ? ctrl.haveSignImg : ctrl.noSignImg;
    label.SetText(state.label);
}

// An account without a WeChat binding gets the binding window and nothing else, so the wheel and
// the withdrawal wait for a later click.
void ClaimFinishedStreak() {
    if (!account().isBindWX()) {
        UI().OpenUI("Red2BindWXWindow");
        return;
    }
    if (account().canUseTenSignTurntable) {
        UI().OpenUI("Red2ChanceLotteryWindow",
                    std::make_shared<Red2ChanceLotteryParams>(Red2ChanceLotteryParams::kTenDaySignWheel));
    }
    if (controller().DTenSignCanCash) CGWechatCash::SendGetDTenSignCash();
}

// False only when both series are signed today and full, the wheel turn is used and no withdrawal
// is open. With counts of 10 and 7 and both signed, a set DTenSignCanCash alone still makes it
// true.
bool HasSignInLeft() {
    const GCNewLogin& player = account();
    return !player.tenDaysHadSign || player.cumulateSignCount < kStreakDays ||
           player.canUseTenSignTurntable || !player.sevenDaysHadSign ||
           player.sevenDaySignCount < kListDays || controller().DTenSignCanCash;
}

}  // namespace

void Red4Sign7ListItem::Init(int index) {
    const auto& page = tables().sevenDaysSignPage;
    node().SetActive(index < std::ssize(page));
    // Leaving here keeps page[index] from reading past the end of the table.
    if (!node().activeSelf()) return;
    const DSevenDaySignTemplate row = page[index];

    title->SetText("第" + std::to_string(index + 1) + "天");
    desc->SetText(RedPacketUtils::GetMoneySHow(row.bonusNum) + "元");
    if (!showRewardImg.empty()) {
        // With 3 sprites, icon 5 takes sprite 2 and icon -1 takes sprite 0. The check for an empty
        // list has to stay, since the upper bound would otherwise be -1, below the lower one.
        icon->sprite = showRewardImg[std::clamp(row.icon, 0, static_cast<int>(showRewardImg.size()) - 1)];
        icon->SetNativeSize();
    }

    // The number of signed days is also the index of the next day. With 3 signed and today still
    // open, row 3 (day 4) is lit and rows 0 to 2 carry the signed mark; once today is signed, no
    // row is lit.
    const bool isOpenToday = index == account().sevenDaySignCount && !account().sevenDaysHadSign;
    bg->sprite = currDaySprite;
    bg->node().SetActive(isOpenToday);
    dayOutline->outlineColor = isOpenToday ? todayOutline : otherDayOutline;
    haveSignImg->node().SetActive(account().sevenDaySignCount > index);
}

void Red4SignWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    HideNativeAdvert();
    controller().DataTracking("OpenRed4SignWindow");
    ctrl().closeBtn->OnClick(*this, &Red4SignWindow::Close);
    ctrl().sign1Btn->OnClick(*this, &Red4SignWindow::OnTenDayClick);
    ctrl().sign2Btn->OnClick(*this, &Red4SignWindow::OnSevenDayClick);
    // Collected once on load; the order found here becomes the day index that Refresh7DaySignPlane
    // gives each row.
    _red4Sign7ListItems = ctrl().sign2ListView->GetAllInChildren<Red4Sign7ListItem>();
}

void Red4SignWindow::RefreshData() {
    WindowBase::RefreshData();
    Refresh7DaySignPlane();
    Refresh10DaySignPlane();
}

void Red4SignWindow::Refresh7DaySignPlane() {
    ShowState(ctrl(), *ctrl().sign2Btn, *ctrl().sign2BtnText, SignState(account().sevenDaysHadSign));
    int index = 0;
    for (Red4Sign7ListItem* item : _red4Sign7ListItems) item->Init(index++);
}

void Red4SignWindow::Refresh10DaySignPlane() {
    ShowState(ctrl(), *ctrl().sign1Btn, *ctrl().sign1BtnText, TenDayState());
    ctrl().sign1Desc->SetText(FormatText(
        "<color=#C84228>20元现金</color><size=26>\n连续签到10天可获得提现机会\n已连续签到{0}/10天</size>",
        std::to_string(account().cumulateSignCount)));
}

// One button with two uses: it signs while today is unsigned, and claims once today is signed and
// the count is exactly 10. Signed at any other count, a click is only tracked.
void Red4SignWindow::OnTenDayClick() {
    controller().DataTracking("Red4SignTenDaySignClick");
    if (!account().tenDaysHadSign) {
        const Callback<> redraw(*this, &Red4SignWindow::Refresh10DaySignPlane);
        tenDaySign_.Take(*this, {"Red4TenDaySignClick"},
                         [redraw](const ads::AdInfo&) { return CGRed4Sign::SendTenSignMsg(redraw); });
    } else if (account().cumulateSignCount == kStreakDays) {
        ClaimFinishedStreak();
    }
}

void Red4SignWindow::OnSevenDayClick() {
    controller().DataTracking("Red4SignSevenDaySignClick");
    if (account().sevenDaysHadSign) return;
    const Callback<> redraw(*this, &Red4SignWindow::Refresh7DaySignPlane);
    sevenDaySign_.Take(*this, {"Red4SevenDaySignClick"},
                       [redraw](const ads::AdInfo&) { return CGRed4Sign::SendSevenSignMsg(redraw); });
}

bool Red4SignModel::IsOpen() {
    return settings()->red4_isOpenSign;
}

void Red4SignModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    // This can only hide the button, so the base call has to settle its normal state first.
    if (mainBtn && !HasSignInLeft()) mainBtn->node().SetActive(false);
}

void Red4SignModel::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    UI().OpenUI<Red4SignWindow>();
}

}  // namespace reward
