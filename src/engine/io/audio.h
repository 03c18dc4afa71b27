#pragma once

// Sound. What is playing is judged on the runtime's unscaled clock, so the game behaves the same with no
// audio device.
//
//     engine::AudioSource effects;
//     effects.PlayOneShot(Rt().audio().Load("Sounds/merge"), 0.8f);

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Lives as long as the runtime.
struct AudioClip {
    std::string path;
    double seconds = 0;
};

struct PlayedSound {
    std::string path;
    float volume = 1;
    bool loop = false;
};

class Audio : public Object {
public:
    static constexpr size_t kRememberedSounds = 256;

    // Without an audio device it is silent too.
    explicit Audio(bool silent);
    ~Audio() override;

    // "Sounds/name" is assets/Sounds/name.wav. Null when there is no such clip.
    const AudioClip* Load(std::string_view path);

    // The latest sounds started on a source that was not muted, oldest first.
    const std::deque<PlayedSound>& played() const;
    int TimesPlayed(std::string_view path) const;
    void ClearPlayed();

private:
    friend class AudioSource;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays one clip, which may loop, and any number of overlapping one-shots. They stop when the source is
// destroyed. A null clip plays nothing.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    // Plays `clip` from its start.
    void Play();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool muted() const { return muted_; }
    void SetMuted(bool muted);

    const AudioClip* clip = nullptr;
    bool loop = false;

private:
    struct Voice {
        int id;
        float volumeScale;
        bool oneShot;
        double endTime;
        bool paused = false;
        double secondsLeft = 0;  // while paused
    };

    void Start(const AudioClip& sound, float volumeScale, bool oneShot);
    void ApplyVolume();

    Weak<Audio> audio_;
    std::vector<Voice> voices_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace engine
