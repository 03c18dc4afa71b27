#pragma once

// What every reward window needs of the core; add the header of its requests (reward/core/net/*_messages.h).
// None of these is ever null:
//
//     account()      the player's GCNewLogin         controller()   the GlobalRedPacketManager
//     tables()       the server's GCInitModel        host()         the game's RedPacketListener
//     settings()     the host's RedPacketConfig      texts()        the layer's fixed texts
//     GCRegister::Instance, IsStrategy("F")

#include "reward/core/controller/global_red_packet_manager.h"
#include "reward/core/controller/red_packet_f_event.h"
#include "reward/core/controller/red_packet_global_config.h"
#include "reward/core/window_params.h"
