#pragma once

// One task: its goal, its progress and its reward, with the button that its state calls for. The kit's
// <TaskRowBody> has all of its widgets.

#include "reward/core/prelude.h"
#include "reward/core/state/table_rows.h"

namespace reward {

class TaskRow : public Component {
public:
    Text *title = nullptr, *progressText = nullptr, *rewardText = nullptr, *fuliRewardNum = nullptr;
    Image *progressValue = nullptr, *rewardIcon = nullptr;
    Button *getRewardBtn = nullptr, *cantGetRewardBtn = nullptr;
    Node *getCashChanceIcon = nullptr, *haveGetRewardImg = nullptr;
    Node *RedRewardObj = nullptr, *FuLiRewardObj = nullptr;
    Sprite redIcon, goldIcon;
    void Bind(Binder& bind) override;

    // `type` is a TaskKind.
    void Init(const TaskTemplate& task, int type);
    void RefreshTemplate();

protected:
    static constexpr double kGrandPrize = -1;  // of bonusNum

    // The amount, without welfare points.
    virtual void ShowReward();
    // Asks the server for the reward. The reply is handled even if the row has gone by then.
    virtual void Claim();
    // The window that shows a reward which comes with welfare points.
    virtual std::string WelfareRewardWindow() const { return "Red2GetCashRewardWindow"; }

    void OnCreate() override;

    TaskTemplate taskTemplate;
    int taskType = 0;

private:
    void ShowHint() const;
};

}  // namespace reward
