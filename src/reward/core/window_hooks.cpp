/*
 * Hands out the one shared set of slots and target lists.
 */
#include "reward/core/window_hooks.h"

namespace reward {

WindowHooks& Hooks() {
    static constinit PerRun<WindowHooks> hooks;
    return *hooks;
}

}  // namespace reward
