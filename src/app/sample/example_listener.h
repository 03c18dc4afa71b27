#pragma once

#include <map>
#include <string>
#include <vector>

#include "reward/core/controller/red_packet_listener.h"

namespace app {

// The least that a host of the reward layer has to do. It shows no adverts: each counts as watched at once.
class ExampleRedPacketListener : public reward::RedPacketListener {
public:
    // Only the features of that strategy are switched on.
    ExampleRedPacketListener(char strategy, std::vector<std::string> serverUrls);

    void onOpen() override;
    bool isOpenNativeAD() override { return true; }
    bool can888Show() override { return true; }
    void AddProps(int propType, int num) override { props[propType] += num; }
    int GetPlayerLevel() override;
    int GetPlayerPassNum() override;
    std::shared_ptr<const reward::RedPacketConfig> GetRedPacketConfig() override { return config_; }

    std::map<int, int64_t> props;  // won so far, by type

private:
    std::shared_ptr<const reward::RedPacketConfig> config_;
};

}  // namespace app
