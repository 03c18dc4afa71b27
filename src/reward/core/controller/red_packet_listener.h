#pragma once

#include <memory>
#include <string>

#include "ads/ad_show_listener.h"
#include "engine/gfx/sprite.h"
#include "framework/config/red_packet_config.h"
#include "reward/core/enums.h"

namespace reward {

struct GCBase;
using framework::RedPacketConfig;

// The game that hosts the reward layer. The defaults are those of a host with nothing to say: notices are
// dropped, and adverts count as watched at once.
class RedPacketListener {
public:
    virtual ~RedPacketListener() = default;

    // The player asked to open the waiting packet of strategy A.
    virtual void onOpen() {}
    // Log-in has finished. The record is a GCNewLogin or a GCLogin, or null while rewards are off.
    virtual void onInitSuccess(const GCBase* /*account*/) {}
    virtual void onRedPacketOpenCount() {}
    virtual void onRedPacketCloseCount() {}
    virtual void OnGamePassOpen(bool /*isSuccess*/) {}
    virtual void OnGamePassClick() {}
    virtual void onShowWaitOpen() {}
    virtual void onCloseWaitOpen() {}

    // True when the advert is shown; the host then calls the listener's close callback when it closes.
    virtual bool ShowRewardAD(const std::string& position, ads::AdShowListener listener, bool needTips);
    virtual bool ShowInterstitialAD(const std::string& position, ads::AdShowListener listener);
    virtual bool isOpenNativeAD() { return false; }

    virtual void OnReLogin() {}
    virtual void OnLoadWXHeadIcon(const engine::Sprite& /*picture*/) {}
    virtual void OnMoneyChange() {}
    virtual void OnGoldChange() {}
    virtual void WeChatLoginFail() {}
    virtual void OnGoalTipsWindowCLose() {}
    // Asked at every use. Null means the defaults, with rewards off.
    virtual std::shared_ptr<const RedPacketConfig> GetRedPacketConfig() { return nullptr; }
    virtual void OnPlaySound(RedPacketSoundEnum /*sound*/) {}
    virtual bool can888Show() { return false; }
    virtual void AddProps(int /*propType*/, int /*num*/) {}
    virtual int GetPlayerLevel() { return 0; }
    virtual int GetPlayerPassNum() { return 0; }
    virtual bool isGameSoundMute() { return false; }
};

}  // namespace reward
