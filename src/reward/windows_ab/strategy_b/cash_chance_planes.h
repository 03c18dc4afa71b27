#pragma once

// Two views of the way to the next withdrawal chance, which level passes earn.

#include "reward/core/prelude.h"
#include "reward/core/state/count_data.h"
#include "reward/windows_ab/common/shared/entry_shake.h"

namespace reward {

// Counts all passes against the server's ladder of chances, and shakes its packet when a chance is ready.
class Red2TaskPlane : public Component {
public:
    Text *mainDesc = nullptr, *progressText = nullptr;
    Image* progressValue = nullptr;
    Button* redPacketBtn = nullptr;
    Node* canCashTipsIcon = nullptr;
    BIND_FIELDS(Component, mainDesc, progressText, progressValue, redPacketBtn, canCashTipsIcon)

    void Refresh();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void RefreshCountData(const CountData& countdown);

    EntryShake shake_;
};

// Shows the passes that the server says are missing, and leads to the rules of the draw.
class Red2CashProgressPlane : public Component {
public:
    Button *getCashBtn = nullptr, *lotteryExplainBtn = nullptr;
    Text *cashProgressDesc = nullptr, *tips = nullptr;
    Image* cashProgressValue = nullptr;
    BIND_FIELDS(Component, getCashBtn, lotteryExplainBtn, cashProgressDesc, tips, cashProgressValue)

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshProgress(); }

private:
    void CheckOpenState();
    void RefreshProgress();
};

}  // namespace reward
