/*
 * Makes strategy A available to the engine: one call registers its components and points the
 * localized-string hook at Localized.
 */
#include "reward/windows_ab/strategy_a/register.h"

#include "reward/windows_ab/strategy_a/localization_manager.h"
#include "reward/windows_ab/strategy_a/red_envelope_manager.h"

namespace reward {

void RegisterStrategyA() {
    engine::RegisterComponents<RedEnvelopeManager, Pane, Red1GetCashChoseItem,
                               Red1LanguageLocalizationManager>();
    Hooks().localizedString = &Localized;
}

}  // namespace reward
