/*
 * Converts flags to stored integers and back, inverting the fallback too, so that a missing key
 * returns it.
 */
#include "game/data/prefs_key.h"

#include "engine/io/prefs.h"
#include "engine/runtime.h"

namespace game {

bool ReadFlag(const char* key, bool fallback) {
    return engine::Rt().prefs().GetInt(key, fallback ? 0 : 1) == 0;
}

void WriteFlag(const char* key, bool value) {
    engine::Rt().prefs().SetInt(key, value ? 0 : 1);
}

}  // namespace game
