/*
 * Offers the day's gold by comparing today with the stored date of the last claim. DecideToday
 * restarts a broken or finished streak and sets the buttons, Claim pays and stores the new date
 * and count, and SetViewStatus moves the marker and starts the clock. They share _timeCountDown,
 * which blocks a second claim and makes ShowDate look at the date again. When the clock runs out
 * it calls DecideToday, so the buttons come back while the window is open.
 */
#include "game/screens/daily_reward_window.h"

#include "game/data/game_data_manager.h"
#include "game/data/prefs_key.h"
#include "game/local_ad_manager.h"
#include "game/screens/base/count_down.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int kSmallCells = 3;

int DaysClaimed() {
    return GameDataManager::Instance()->DailyReward();
}

}  // namespace

void DailyRewardWindow::Bind(Binder& bind) {
    WindowBase::Bind(bind);
    ENGINE_EACH_FIELD(bind, items, claimBtn, lookBtn, closeBtn, hh, mm, ss, anim, time)
    if (items.size() != kStreakDays || anim.size() != 2) bind.Fail("needs five cells and two markers");
}

void DailyRewardWindow::Init() {
    WindowBase::Init();
    claimBtn->OnClick([this] { Claim(false); });
    lookBtn->OnClick([this] {
        const Action claimDouble = WhileAlive(*this, [this] { Claim(true); });
        LocalAdManager::Instance()->ShowRewardVideo("DailyReward", claimDouble, true);
    });
    closeBtn->OnClick([this] { Hide(); });
    for (DailyRewardItem* item : items) item->Init();
    DecideToday();
}

void DailyRewardWindow::InitEvent() {
    OnShow = [this] { ShowDate(); };
    // The clock does not run while the window is hidden; SetViewStatus starts a new one at the
    // next opening.
    OnHide = [this] { StopAllRoutines(); };
}

void DailyRewardWindow::DecideToday() {
    const auto last = DateOf(GameDataManager::GetTime(PrefsKey::DailyRewardTimeKey));
    const auto today = DateOf(LocalNow());
    // The day is raised without carrying into the next month: after 31 January this compares with
    // a 32 January, which no date equals, so 1 February restarts the streak.
    const bool continues = today == last.year() / last.month() / (last.day() + std::chrono::days(1));
    // On the day of the claim itself nothing restarts, so a finished streak keeps its five claimed
    // cells until the next day.
    if (today != last && (!continues || DaysClaimed() == kStreakDays)) RestartStreak();
    SetClaimReward(today != last);
}

void DailyRewardWindow::ShowDate() {
    // Midnight may have passed while the window was hidden.
    if (_timeCountDown) DecideToday();
    for (int day = 0; day < DaysClaimed(); ++day) items[day]->Show();
    SetViewStatus();
}

void DailyRewardWindow::Claim(bool look) {
    // The advert's callback comes some time after its press, and the day may have been claimed by
    // then.
    if (_timeCountDown) return;
    // A full streak would index one past the last cell below.
    if (DaysClaimed() == kStreakDays) RestartStreak();
    // The cell is picked by the old count, so the count may only be raised after this.
    DailyRewardItem& item = *items[DaysClaimed()];
    item.Show();
    item.GetReward(look);
    GameDataManager::SaveTime(PrefsKey::DailyRewardTimeKey, LocalNow());
    GameDataManager::Instance()->SetDailyReward(DaysClaimed() + 1);
    // This turns on the `time` node, which SetViewStatus checks before it starts the clock, so it
    // must come first.
    SetClaimReward(false);
    SetViewStatus();
}

void DailyRewardWindow::RestartStreak() {
    GameDataManager::Instance()->SetDailyReward(0);
    for (DailyRewardItem* item : items) item->Init();
}

void DailyRewardWindow::SetClaimReward(bool isOn) {
    claimBtn->node().SetActive(isOn);
    lookBtn->node().SetActive(isOn);
    time->SetActive(!isOn);
    _timeCountDown = !isOn;
}

void DailyRewardWindow::SetViewStatus() {
    const int days = DaysClaimed();
    // With 0 to 2 days claimed the first marker moves to the next cell; with 3 the second marker
    // takes over.
    if (days < kSmallCells) anim[0]->anchoredPosition = items[days]->node().anchoredPosition;
    if (days <= kSmallCells) {
        anim[0]->SetActive(days < kSmallCells);
        anim[1]->SetActive(days == kSmallCells);
    }
    // Without this, a repeated call would leave two clocks writing the same texts.
    StopAllRoutines();
    if (time->activeInHierarchy()) StartRoutine(StartTime());
}

// Counts to the next midnight, not to 23:59:59, which would give the day a second claim.
Routine DailyRewardWindow::StartTime() {
    // At 23:59:30 this gives 30.
    int secondsLeft = static_cast<int>((24h - TimeOfDay(LocalNow())).count());
    ShowClock(secondsLeft, *hh, *mm, *ss);
    SecondTicks ticks;
    do {
        co_await ticks.Next();
        secondsLeft = std::max(0, secondsLeft - 1);
        ShowClock(secondsLeft, *hh, *mm, *ss);
    } while (secondsLeft > 0);
    // The new day may also end the streak.
    DecideToday();
}

}  // namespace game
