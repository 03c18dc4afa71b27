/*
 * Registers the components for badges, main-screen entries, pictures, icon flights and tips,
 * together with smaller interface behaviours, in a single call. RegisterRewardCore runs it after
 * registering its own two components. A new component class here has to join the list.
 */
#include "reward/core/services/register_services.h"

#include "reward/core/services/image_manager.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/red_packet_model.h"
#include "reward/core/services/red_point.h"
#include "reward/core/services/tips_manager.h"
#include "reward/core/services/ui_behaviours.h"

namespace reward {

void RegisterServiceComponents() {
    engine::RegisterComponents<Red2RedPoint, RedDotRedPoint, RedPacketModel, RedPacketImageManager,
                               RedPacketRedMoveManager, RedPacketTipsManager, RedPacketCanvasFix,
                               RedPacketChangeSubCanvas, RedPacketCircleImage, RedPacketDelayCloseBtn,
                               RedPacketLocalizedText, RedPacketSelfRotate>();
}

}  // namespace reward
