#pragma once

// Gold once a calendar day, rising over a streak of five days. A missed day, a new month or a finished streak
// starts it again.

#include "game/screens/base/ui_base.h"
#include "game/screens/daily_reward_item.h"

namespace game {

class DailyRewardWindow : public ui::WindowBase {
public:
    void Init() override;

    void Bind(Binder& bind) override;

private:
    void InitEvent() override;
    void DecideToday();
    void ShowDate();
    void Claim(bool look);
    void RestartStreak();
    void SetClaimReward(bool isOn);
    void SetViewStatus();
    Routine StartTime();

    std::vector<DailyRewardItem*> items;
    Button *claimBtn = nullptr, *lookBtn = nullptr, *closeBtn = nullptr;
    Text *hh = nullptr, *mm = nullptr, *ss = nullptr;
    std::vector<Node*> anim;  // marks the next claim: one for days 1 to 3, one for day 4
    Node* time = nullptr;
    bool _timeCountDown = false;  // today's gold is claimed
};

}  // namespace game
