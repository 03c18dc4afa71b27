#pragma once

// The wheel: each turn costs a rewarded advert. The server names a reward level, the light runs to a cell of
// that level, and only then is the reply handled like that of any other packet.

#include <optional>

#include "reward/core/net/red6_messages.h"
#include "reward/windows_ab/common/shared/advert_claim.h"
#include "reward/windows_ab/common/shared/wheel_run.h"
#include "reward/windows_cf/strategy_f/red6_window_base.h"

namespace reward {

class Red6WheelItem : public Component {
public:
    Image *rewardIcon = nullptr, *choseImg = nullptr;
    Text* desc = nullptr;
    std::vector<Sprite> rewardLevels;
    BIND_FIELDS(Component, rewardIcon, choseImg, desc, rewardLevels)

    void Init(int level);
    void SetIsChose(bool isChosen) { choseImg->node().SetActive(isChosen); }
};

struct Red6WheelWindowCtrl : Red6WindowCtrl {
    Node *wheelList = nullptr, *pointer = nullptr;
    Button* startBtn = nullptr;
    Text* remainText = nullptr;
    BIND_FIELDS(Red6WindowCtrl, wheelList, pointer, startBtn, remainText)
};

class Red6WheelWindow : public Window<Red6WheelWindowCtrl, UIOpenWindowParameterBase, Red6WindowBase> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    bool isShowBanner() const override { return true; }

    // Ends the spin at once.
    void GetReward() { Close(); }

private:
    static CGRed6RequestRed::Ptr RequestWheel(const Weak<Red6WheelWindow>& window, double price,
                                              const std::string& adSourceId);
    static void ReceiveTurn(const Weak<Red6WheelWindow>& window, const GCRed6RequestRed& reply);

    void OnTurnWheelHandle();
    void StartWheel(const GCRed6RequestRed& reply);
    void RefreshWheel(int litCell);
    void RefreshRemainCount();

    AdvertClaim turn_;
    std::optional<GCRed6RequestRed> gcBase;  // paid by the server, and not yet shown
    std::vector<Red6WheelItem*> cells_;
    WheelRun run_;
};

}  // namespace reward
