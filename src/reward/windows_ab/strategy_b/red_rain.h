#pragma once

// The red-packet rain. The prize is asked for as the rain starts, and shown once both the rain has ended and
// the reply has come. The entry's button is disabled from the tap until then, or until the request fails.

#include "reward/core/net/red2_messages.h"
#include "reward/core/prelude.h"
#include "reward/core/state/count_data.h"
#include "reward/windows_ab/common/shared/entry_shake.h"

namespace reward {

class Red2RedRainPlane : public Component {
public:
    Node* allParent = nullptr;
    Button* mainButton = nullptr;
    Text* buttonTips = nullptr;
    Button* redPacketClone = nullptr;
    Node* redRainParent = nullptr;  // covers the screen, with its pivot in the middle of the lower edge
    BIND_FIELDS(Component, allParent, mainButton, buttonTips, redPacketClone, redRainParent)

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct RedRainItem {
        Node* obj;
        float speed;  // units a second
    };

    void CheckShowState();
    void RefreshButtonTips(const CountData& countdown);
    void OnRedBtnClick();
    void CreateRedRain();
    void ClearRedRain();
    void Spawn(float seconds);
    void SpawnPacket(float leftmost, float rightmost);
    void Fall(float seconds);
    void EndRain();
    void OnReceiveRedRain(const GCRedRain& reply);
    void OnRainFailed();
    void OpenRewardWindow();

    EntryShake shake_;
    std::vector<RedRainItem> redRainList;
    float createTimeCount = 0, createIntervalCount = 0, createInterval = 0;
    bool isStartCreateRedRain = false;
    bool isRaining_ = false;
    std::optional<GCRedRain> prize_;  // of this rain, until it is shown
};

struct RedRainCountWindowCtrl : UICtrlBase {
    Text *remainTime = nullptr, *desc = nullptr;
    Button* confirmBtn = nullptr;
    BIND_FIELDS(UICtrlBase, remainTime, desc, confirmBtn)
};

// The time until the next rain; it closes when that is over.
class RedRainCountWindow : public Window<RedRainCountWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void RefreshButtonTips2(const CountData& countdown);
};

}  // namespace reward
