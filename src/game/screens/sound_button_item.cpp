/*
 * Draws and flips one of the player's three switches. The state lives in SoundManager, not in the
 * item, so Show must run again after a change made elsewhere.
 */
#include "game/screens/sound_button_item.h"

#include "game/sound/sound_manager.h"

namespace game {

void SoundButtonItem::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, btn, showItem)
    bind.Choice("buttonType", buttonType,
                {{"Sound", ButtonType::Sound}, {"Music", ButtonType::Music}, {"Shake", ButtonType::Shake}});
    // Show indexes entries 0 and 1 without looking at the size.
    if (showItem.size() != 2) bind.Fail("a switch needs two looks");
}

void SoundButtonItem::Show() {
    const SoundManager& sound = *SoundManager::Instance();
    const bool isOn = buttonType == ButtonType::Sound   ? sound.IsSoundOn()
                      : buttonType == ButtonType::Music ? sound.IsMusicOn()
                                                        : sound.IsShakeOn();
    showItem[0]->SetActive(isOn);
    showItem[1]->SetActive(!isOn);
}

void SoundButtonItem::ButtonClick() {
    SoundManager& sound = *SoundManager::Instance();
    // A click that switches sound on plays nothing, as the setting is still off at this point.
    sound.PlayButtonSound();
    if (buttonType == ButtonType::Sound) sound.ToggleSound();
    if (buttonType == ButtonType::Music) sound.ToggleMusic();
    if (buttonType == ButtonType::Shake) sound.ToggleShake();
    Show();
}

}  // namespace game
