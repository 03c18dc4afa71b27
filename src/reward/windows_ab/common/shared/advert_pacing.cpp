/*
 * Keeps each count in the preferences under its key; the counter object itself holds no number.
 */
#include "reward/windows_ab/common/shared/advert_pacing.h"

#include "engine/io/prefs.h"
#include "engine/runtime.h"

namespace reward {

int PacingCounter::Get() const {
    return engine::Rt().prefs().GetCount(key_);
}

void PacingCounter::Set(int count) const {
    engine::Rt().prefs().SetInt(key_, count);
}

}  // namespace reward
