/*
 * Plays effects, music and vibration according to three stored flags. The flags are read afresh on
 * each use rather than kept in members, so a toggle takes effect at once. Init and the sound and
 * music toggles also mute the sources, which covers clips that are already playing. Bind loads the
 * clips that belong to the manager itself, while music clips are handed in by the caller.
 */
#include "game/sound/sound_manager.h"

#include <algorithm>

#include "game/data/game_data_manager.h"
#include "game/data/prefs_key.h"
#include "services/bridge/device.h"

namespace game {
namespace {

// Returns the new state, not the old one.
bool Flip(const char* key) {
    const bool on = !ReadFlag(key);
    WriteFlag(key, on);
    return on;
}

}  // namespace

void SoundManager::Bind(Binder& bind) {
    // Single clips are passed as spans of one. Paths beyond the array are ignored, and slots
    // beyond the paths stay without a clip.
    const auto bindClips = [&](const char* name, std::span<SoundClip> clips) {
        std::vector<std::string> paths;
        bind(name, paths);
        for (size_t i = 0; i < std::min(paths.size(), clips.size()); ++i) {
            clips[i].audioClip = Rt().audio().Load(paths[i]);
            if (!clips[i].audioClip) bind.Fail("no sound \"" + paths[i] + "\"");
        }
    };
    bindClips("button", {&button, 1});
    bindClips("strike", {&strike, 1});
    bindClips("merge", merge);
}

void SoundManager::Init(const SoundConfig& config) {
    // Only a new player gets the configured values; for others this would overwrite their own
    // choice.
    if (GameDataManager::Instance()->IsNewPlayer()) {
        WriteFlag(PrefsKey::SoundIsOnKey, config.sound);
        WriteFlag(PrefsKey::MusicIsOnKey, config.music);
        WriteFlag(PrefsKey::ShakeIsOnKey, config.shake);
    }
    soundSource.SetMuted(!IsSoundOn());
    musicSource.SetMuted(!IsMusicOn());
}

bool SoundManager::IsSoundOn() const {
    return ReadFlag(PrefsKey::SoundIsOnKey);
}

bool SoundManager::IsMusicOn() const {
    return ReadFlag(PrefsKey::MusicIsOnKey);
}

bool SoundManager::IsShakeOn() const {
    return ReadFlag(PrefsKey::ShakeIsOnKey);
}

bool SoundManager::ToggleSound() {
    soundSource.SetMuted(!Flip(PrefsKey::SoundIsOnKey));
    return IsSoundOn();
}

bool SoundManager::ToggleMusic() {
    musicSource.SetMuted(!Flip(PrefsKey::MusicIsOnKey));
    return IsMusicOn();
}

bool SoundManager::ToggleShake() {
    return Flip(PrefsKey::ShakeIsOnKey);
}

void SoundManager::PlayOneSound(const SoundClip& clip, float volumeScale) {
    if (IsSoundOn()) soundSource.PlayOneShot(clip.audioClip, volumeScale);
}

void SoundManager::PlayMergeSound(int id, float volumeScale) {
    // The nine clips have indexes 0 to 8, so step 12 plays merge[8] and -1 plays merge[0].
    PlayOneSound(merge[std::clamp<int>(id, 0, std::ssize(merge) - 1)], volumeScale);
}

void SoundManager::SetVibrator(int milliseconds) {
    if (IsShakeOn()) services::IOSVibratePlugin::vibrateShort(milliseconds);
}

void SoundManager::PlayMusic(const SoundClip& clip) {
    if (!IsMusicOn() || !clip.audioClip) return;
    musicSource.clip = clip.audioClip;
    musicSource.loop = true;
    musicSource.Play();
}

}  // namespace game
