#pragma once

// The game's sounds and vibration, and the player's three switches for them.

#include <array>

#include "engine/io/audio.h"
#include "framework/singletons/singletons.h"
#include "game/data/game_config_data.h"

namespace game {

struct SoundClip {
    const engine::AudioClip* audioClip = nullptr;  // without one it plays nothing
};

class SoundManager : public framework::SimplenessMonoSingle<SoundManager> {
public:
    // Gives a new player the configured switches, and mutes what is switched off.
    void Init(const SoundConfig& config);

    bool IsSoundOn() const;
    bool IsMusicOn() const;
    bool IsShakeOn() const;
    // These return the new state.
    bool ToggleSound();
    bool ToggleMusic();
    bool ToggleShake();

    void PlayOneSound(const SoundClip& clip, float volumeScale = 1);
    void PlayButtonSound() { PlayOneSound(button); }
    // The pitch rises with the chain step.
    void PlayMergeSound(int id, float volumeScale = 1);
    void SetVibrator(int milliseconds);

    void PlayMusic(const SoundClip& clip);
    void PauseMusic() { musicSource.Pause(); }
    void ResumeMusic() { musicSource.Resume(); }
    void StopMusic() { musicSource.Stop(); }

    void Bind(Binder& bind) override;

    engine::AudioSource musicSource, soundSource;
    SoundClip button, strike;
    std::array<SoundClip, 9> merge;
};

}  // namespace game
