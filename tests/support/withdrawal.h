#pragma once

// Withdrawing as a player does, through real presses.

#include <string>

#include "app/driver.h"
#include "support/adverts.h"

namespace support {

// Long enough for a window to scale in, or for a reply to be handled.
inline constexpr double kSettleSeconds = 0.5;

// By the cash bar, unless the window is open already.
inline void OpenWithdrawal(app::Driver& driver) {
    if (driver.IsVisible("Red2WithdrawWindow")) return;
    driver.Until("Red2CashTopPlane/mainBtn");
    driver.Tap("Red2CashTopPlane/mainBtn");
    driver.Wait(kSettleSeconds);
    WatchAnyAdverts(driver);
}

// Waits for a notice, confirms it and returns its text.
inline std::string ConfirmNotice(app::Driver& driver) {
    driver.Until("Red2TipsWindow");
    driver.Wait(kSettleSeconds);
    WatchAnyAdverts(driver);
    const std::string text = driver.Text("Red2TipsWindow/tipsText");
    driver.Tap("Red2TipsWindow/confirmBtn");
    driver.Wait(kSettleSeconds);
    return text;
}

// From the bind window, whichever button opened it.
inline void LogInWithWeChat(app::Driver& driver) {
    driver.Until("Red2BindWXWindow");
    driver.Wait(kSettleSeconds);
    driver.Tap("Red2BindWXWindow/bindBtn");
    driver.Until("the bind window to close", [&] { return !driver.IsVisible("Red2BindWXWindow"); });
    driver.Wait(kSettleSeconds);
    if (driver.IsVisible("Red2TipsWindow")) ConfirmNotice(driver);
}

// The path of a tier in the withdrawal window, counting from 0.
inline std::string TierPath(int slot) {
    return "Red2WithdrawWindow/tier" + std::to_string(slot);
}

// Picks the tier and presses the button, binding WeChat first if need be.
inline void RequestWithdrawal(app::Driver& driver, int slot) {
    OpenWithdrawal(driver);
    if (driver.IsVisible("Red2WithdrawWindow/bindWXBtn")) {
        driver.Tap("Red2WithdrawWindow/getCashBtn");
        LogInWithWeChat(driver);
    }
    driver.Tap(TierPath(slot) + "/clickBtn");
    driver.Tap("Red2WithdrawWindow/getCashBtn");
    driver.Wait(kSettleSeconds);
    WatchAnyAdverts(driver);
}

// The whole way from the main screen. Returns the closing notice, such as "提现成功,已发放到微信账户", and
// leaves the withdrawal window open.
inline std::string Withdraw(app::Driver& driver, int slot = 0) {
    RequestWithdrawal(driver, slot);
    return ConfirmNotice(driver);
}

}  // namespace support
