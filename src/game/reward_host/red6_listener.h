#pragma once

// Answers the reward layer from the game's configuration and counters, and shows its adverts.

#include "reward/core/controller/red_packet_listener.h"

namespace game {

class Red6Listener : public reward::RedPacketListener {
public:
    // The first envelope is free; every later one costs a rewarded advert.
    void onOpen() override;
    void onInitSuccess(const reward::GCBase* account) override;

    bool ShowRewardAD(const std::string& position, ads::AdShowListener listener, bool needTips) override;
    bool ShowInterstitialAD(const std::string& position, ads::AdShowListener listener) override;
    bool isOpenNativeAD() override;

    std::shared_ptr<const reward::RedPacketConfig> GetRedPacketConfig() override;
    bool can888Show() override { return true; }
    int GetPlayerLevel() override;
    int GetPlayerPassNum() override;
    bool isGameSoundMute() override;

    // Counts an envelope opened after an advert, and returns the count.
    static int RedTimeAdd();
};

}  // namespace game
