#pragma once

// Starts the reward layer and reports level passes to it. The puzzle has no levels: any settled shot may
// count as a pass. A report disarms the next one until some time after its red packet is dealt with.

#include <memory>
#include <vector>

#include "framework/singletons/singletons.h"
#include "game/common.h"

namespace framework {
struct GameConfig;
}

namespace game {

class Red6Listener;

class Red6Manager : public framework::SingletonComponent<Red6Manager> {
public:
    // Starts the layer from the current configuration row, and the loading screen. Only the first call acts.
    void Init();
    void InitRedPacket();
    // Hands the props' pictures to the layer, once, when the row has rewards on.
    void Init(const framework::GameConfig& config);
    void ShowRed() const;
    static void SetRedPos(Vec2 worldPosition);

    // Reports a level pass, when a report is armed.
    void CopyRedBubble();
    // Arms the report after the wait.
    void WaitCheckRed();

protected:
    void AwakeValidly() override;
    void OnFirstFrame() override;

private:
    static std::vector<Sprite> setSprites();
    Routine SyncCheckRed();

    std::shared_ptr<Red6Listener> _redPacketListener;
    bool isLoad = false;
    bool isInit = false;
    float checkRedTime = 0;  // seconds
    bool shouldHasRed = true;
    bool _isShowShow = false;  // the first row's reward switch
};

}  // namespace game
