#pragma once

// Every request and reply. Each reply class is named after its request, with GC for CG.

#include "reward/core/net/cash_messages.h"
#include "reward/core/net/login_messages.h"
#include "reward/core/net/pass_messages.h"
#include "reward/core/net/red2_messages.h"
#include "reward/core/net/red3_messages.h"
#include "reward/core/net/red4_messages.h"
#include "reward/core/net/red5_messages.h"
#include "reward/core/net/red6_messages.h"
#include "reward/core/net/strategy_a_messages.h"
