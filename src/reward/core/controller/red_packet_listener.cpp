#include "reward/core/controller/red_packet_listener.h"

namespace reward {

bool RedPacketListener::ShowRewardAD(const std::string& position, ads::AdShowListener listener, bool) {
    listener.onCloseListener(position, nullptr);
    return true;
}

bool RedPacketListener::ShowInterstitialAD(const std::string& position, ads::AdShowListener listener) {
    listener.onCloseListener(position, nullptr);
    return true;
}

}  // namespace reward
