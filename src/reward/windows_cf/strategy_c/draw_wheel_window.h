#pragma once

// What the 88 and the 100 wheel share. A draw goes from the request through the spin and a short pause to the
// ten-reward window. A wheel's first draw is single and free; every later one takes ten chances.

#include "reward/core/net/red3_messages.h"
#include "reward/core/state/count_data.h"
#include "reward/windows_ab/common/shared/wheel_run.h"

namespace reward {

// A prize's picture and its caption.
class DrawPrizeView : public Component {
public:
    Image* icon = nullptr;
    Text* desc = nullptr;
    BIND_FIELDS(Component, icon, desc)

protected:
    void Show(const SingleDrawTemplate& prize);
};

class DrawWheelItem : public DrawPrizeView {
public:
    Node* _frameAnim = nullptr;
    BIND_FIELDS(DrawPrizeView, _frameAnim)

    // Stays blank when the table has no such row.
    virtual void Init(size_t index) = 0;
    void SetIsChose(bool chosen) { _frameAnim->SetActive(chosen); }
    bool isChose() const { return _frameAnim->activeSelf(); }
    const std::optional<SingleDrawTemplate>& GetTemplate() const { return row_; }
    // The wheel's tick, unless the cell is lit already.
    void PlaySound() const;

protected:
    void ShowRow(const std::vector<SingleDrawTemplate>& table, size_t index);

private:
    std::optional<SingleDrawTemplate> row_;
};

struct DrawWheelCtrl : UICtrlBase {
    Button* closeBtn = nullptr;
    Button* startBtn = nullptr;
    Node* rewardList = nullptr;
    Text* remainTimeText = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, startBtn, rewardList, remainTimeText)
};

class DrawWheelWindow : public WindowBase {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

protected:
    // The wheel as it stands for this player now.
    struct Wheel {
        int playType;
        const CountData& countdown;
        int chances;
        bool isFirstDraw, isUseOver;
        const char *playEvent, *tooFewChancesTip;

        bool hasChances() const;
    };

    virtual Wheel wheel() const = 0;
    virtual void CloseWindow() { Close(); }
    virtual void RefreshProgress() = 0;
    virtual void RefreshRemainCount() = 0;

    bool isDrawing() const { return isRequest || run_.isRunning(); }

private:
    DrawWheelCtrl& widgets() const { return static_cast<DrawWheelCtrl&>(*mCtrlBase); }

    void RequestResult();
    void ReceiveMsg(const GCRed3Lottery* reply);
    void StartWheel(const GCRed3Lottery& reply);
    void RefreshWheel(int litCell);
    void GetReward();
    void RefreshCountData(const CountData& countdown);
    void RefreshTime();

    std::vector<DrawWheelItem*> wheelItems;
    WheelRun run_;
    std::shared_ptr<const GCRed3Lottery> gcRed3Lottery;  // while its spin runs
    bool isRequest = false;
    bool isGetReward = false;  // the pause after the spin
};

}  // namespace reward
