/*
 * Splits the work between a base that decides when to redraw and two entries that decide what to
 * draw. The base subscribes to the events and refreshes; an entry that overrides a lifecycle
 * method does its own part and also calls the base version, without which the subscription or the
 * refresh would be lost.
 */
#pragma once

// The two main-screen ways into strategy E's check-in. Both show today's progress, and go once every tier is
// withdrawn.

#include "engine/ui/layout.h"
#include "reward/core/services/red_packet_model.h"
#include "reward/core/state/table_rows.h"
#include "reward/windows_ab/common/shared/entry_shake.h"

namespace reward {

class CheckInEntry : public RedPacketModel {
public:
    Image* progressImg = nullptr;
    Text* progressText = nullptr;
    Text* cashMoneyText = nullptr;
    BIND_FIELDS(RedPacketModel, progressImg, progressText, cashMoneyText)

    bool isOpen() const override;
    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void RefreshPlane();

protected:
    // Called from RefreshPlane only when a tier is left, so an override needs no check for a
    // missing one.
    virtual void ShowProgress(const NewCash1Template& nextTier) = 0;
};

class Red5DaKaIcon : public CheckInEntry {
public:
    engine::LayoutGroup* fontLayoutRect = nullptr;
    BIND_FIELDS(CheckInEntry, fontLayoutRect)

    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;

protected:
    void ShowProgress(const NewCash1Template& nextTier) override;
};

class Red5DaKaProgressPlane : public CheckInEntry {
public:
    Text* progressTips = nullptr;
    Button* redPacketBtn = nullptr;
    BIND_FIELDS(CheckInEntry, progressTips, redPacketBtn)

    void AwakeAction() override;

protected:
    void ShowProgress(const NewCash1Template& nextTier) override;
    void OnFrame() override;

private:
    EntryShake redRainBtnShake;
    // The fill the bar is heading for: ShowProgress sets it and OnFrame closes the gap.
    float targetProgress = 0;
};

}  // namespace reward
