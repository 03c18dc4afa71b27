/*
 * Plays the reward layer's effects and background music. An effect takes its clip from a cache
 * filled on first request and plays on a source that is idle, or on a new one when none is; music
 * has a source of its own and never competes with effects.
 */
#include "reward/core/services/sound_manager.h"

#include <algorithm>

#include "reward/core/controller/red_packet_global_config.h"

namespace reward {

namespace {

constexpr int64_t kWheelTickGapMillis = 10;
constexpr float kMusicVolume = 0.5f;

}  // namespace

const engine::AudioClip* RedPacketSoundManager::GetSound(const std::string& name) {
    // A failed load is kept as null, so later requests for that name neither load nor log again.
    auto [entry, isNew] = audioClips.try_emplace(name);
    if (isNew) {
        entry->second = Rt().audio().Load("Sounds/" + name);
        if (!entry->second) LogError("音频未找到" + name);
    }
    return entry->second;
}

void RedPacketSoundManager::PlaySound(const std::string& name, float volume) {
    if (name == wheelItem) {
        const int64_t now = Rt().clock().NowMillis();
        // The absolute difference lets ticks go on after the clock has been set back a long way.
        if (lastPlayWheelItemTime && std::abs(now - *lastPlayWheelItemTime) < kWheelTickGapMillis) return;
        lastPlayWheelItemTime = now;
    }
    engine::AudioSource& source = IdleSource();
    source.SetMuted(host().isGameSoundMute());
    source.SetVolume(volume);
    source.clip = GetSound(name);
    source.Play();
}

void RedPacketSoundManager::PlayRandomBGMusic() {
    if (bgMusicAudioClips.empty()) return;
    bgMusicSource.clip =
        bgMusicAudioClips[Rt().random().Range(0, static_cast<int>(bgMusicAudioClips.size()))];
    bgMusicSource.loop = true;
    bgMusicSource.SetVolume(kMusicVolume);
    bgMusicSource.Play();
}

engine::AudioSource& RedPacketSoundManager::IdleSource() {
    // Growing a deque at its end leaves references to its other sources valid.
    auto idle = std::find_if(audioSources.rbegin(), audioSources.rend(),
                             [](const engine::AudioSource& source) { return !source.IsPlaying(); });
    return idle == audioSources.rend() ? audioSources.emplace_back() : *idle;
}

}  // namespace reward
