/*
 * Registers the core's own two components, then has the services register theirs, so one call
 * covers both sets.
 */
#include "reward/core/register.h"

#include "reward/core/controller/global_red_packet_manager.h"
#include "reward/core/services/register_services.h"
#include "services/bridge/wechat_component.h"

namespace reward {

void RegisterRewardCore() {
    engine::RegisterComponents<GlobalRedPacketManager, services::WeChatComponent>();
    RegisterServiceComponents();
}

}  // namespace reward
