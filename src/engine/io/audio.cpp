/*
 * Plays clips through SDL_mixer while keeping its own account of what is playing. Audio loads and
 * owns the clips, and its Impl maps mixer channels to voice ids. An AudioSource holds a list of
 * voices, each with an end time on the unscaled clock, and reaches the mixer only through those
 * ids. A voice without a channel is therefore timed, paused and ended like one that is heard.
 */
#include "engine/io/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "engine/io/files.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kSamplesPerSecond = 44100;
constexpr int kBufferSamples = 1024;

// Audio::Load makes clips of this type only, and Start casts back to it, so a plain AudioClip must
// not be handed to a source.
struct LoadedClip : AudioClip {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

std::optional<double> WaveSeconds(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) return std::nullopt;
    SDL_FreeWAV(samples);
    // For 176400 bytes of 16-bit stereo at 44100 Hz this gives 88200 samples, 44100 per channel,
    // and so 1 second.
    return bytes * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
            Mix_AllocateChannels(kChannels);
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
    return false;
}

int MixerVolume(float volume) {
    // The mixer takes whole steps up to 128, so 0.8 becomes 102. Volumes above 1 count as 1.
    return volume > 0 ? static_cast<int>(std::min(volume, 1.f) * MIX_MAX_VOLUME) : 0;
}

double Now() {
    return Rt().clock().unscaledTime();
}

}  // namespace

struct Audio::Impl {
    // Returns the new voice's id. With no free channel, or no device, the voice is not heard.
    int Start(const AudioClip& clip, float volume, bool loop) {
        const int voice = ++lastVoice;
        Mix_Chunk* chunk = static_cast<const LoadedClip&>(clip).chunk.get();
        // Mix_GroupAvailable gives -1 when all channels are busy. The voice then gets its id but
        // no channel.
        if (const int channel = chunk ? Mix_GroupAvailable(-1) : -1; channel >= 0) {
            voiceOnChannel.at(channel) = voice;
            // Set before playing, because the channel still has the volume of its previous voice.
            Mix_Volume(channel, MixerVolume(volume));
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        }
        return voice;
    }

    // Does nothing once the voice's channel has gone to another voice.
    template <class F>
    void WithChannel(int voice, F operation) const {
        // Ids start at 1, so the zeros of channels not yet used match no voice.
        const auto found = std::ranges::find(voiceOnChannel, voice);
        if (found != voiceOnChannel.end()) operation(static_cast<int>(found - voiceOnChannel.begin()));
    }

    // With the first clip, so that a program that fails to start never touches the sound system.
    bool deviceIsToBeOpened = false;
    bool hasDevice = false;
    std::map<std::string, std::unique_ptr<LoadedClip>, std::less<>> clips;
    std::array<int, kChannels> voiceOnChannel{};
    int lastVoice = 0;
    std::deque<PlayedSound> played;
};

Audio::Audio(bool silent) : impl_(std::make_unique<Impl>()) {
    impl_->deviceIsToBeOpened = !silent;
}

Audio::~Audio() {
    if (!impl_->hasDevice) return;
    // Chunks must be freed while the mixer is still open, so the clips go first.
    impl_->clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const AudioClip* Audio::Load(std::string_view path) {
    // The entry is made before the file is looked for, so a missing clip is remembered as null and
    // the disk is not searched again.
    const auto [entry, isNew] = impl_->clips.try_emplace(std::string(path));
    auto& clip = entry->second;
    if (!isNew) return clip.get();

    const auto file = FindAsset(path, ".wav");
    const auto seconds = file ? WaveSeconds(*file) : std::nullopt;
    if (!seconds) return nullptr;
    clip = std::make_unique<LoadedClip>();
    clip->path = path;
    clip->seconds = *seconds;
    if (std::exchange(impl_->deviceIsToBeOpened, false)) impl_->hasDevice = OpenDevice();
    // SDL_mixer converts samples to the format of the open device, so this has to follow
    // OpenDevice. If it fails, the clip still has its length and plays unheard.
    if (impl_->hasDevice) clip->chunk.reset(Mix_LoadWAV(file->c_str()));
    return clip.get();
}

const std::deque<PlayedSound>& Audio::played() const {
    return impl_->played;
}

// Counts only among the remembered sounds, so it cannot exceed kRememberedSounds.
int Audio::TimesPlayed(std::string_view path) const {
    return static_cast<int>(std::ranges::count(impl_->played, path, &PlayedSound::path));
}

void Audio::ClearPlayed() {
    impl_->played.clear();
}

void AudioSource::Play() {
    // Ends the voice of the previous Play and leaves one-shots running, so a source has at most
    // one voice that is not a one-shot. This happens even when the clip is null.
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!voice.oneShot && audio_) audio_->impl_->WithChannel(voice.id, Mix_HaltChannel);
        return !voice.oneShot;
    });
    if (clip) Start(*clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (oneShot) Start(*oneShot, volumeScale, true);
}

void AudioSource::Start(const AudioClip& sound, float volumeScale, bool oneShot) {
    // Drops finished voices so that the list does not grow without end. A paused voice stays,
    // because its endTime is out of date until Resume.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.paused && voice.endTime <= Now(); });
    audio_ = Rt().audio();
    Audio::Impl& mixer = *audio_->impl_;
    const bool loops = loop && !oneShot;
    const float volume = volume_ * volumeScale;
    // A muted sound still becomes a voice, at volume 0, so that unmuting midway makes it heard.
    voices_.push_back({mixer.Start(sound, muted_ ? 0 : volume, loops), volumeScale, oneShot,
                       loops ? std::numeric_limits<double>::infinity() : Now() + sound.seconds});
    if (muted_) return;
    mixer.played.push_back({sound.path, volume, loops});
    if (mixer.played.size() > Audio::kRememberedSounds) mixer.played.pop_front();
}

void AudioSource::Pause() {
    for (Voice& voice : voices_) {
        // A voice already paused is skipped, since its stale endTime would spoil secondsLeft.
        // Paused at 10 with its end at 12, a voice keeps 2 seconds, and resumed at 50 it ends at
        // 52.
        if (!audio_ || std::exchange(voice.paused, true)) continue;
        voice.secondsLeft = voice.endTime - Now();
        audio_->impl_->WithChannel(voice.id, Mix_Pause);
    }
}

void AudioSource::Resume() {
    for (Voice& voice : voices_) {
        if (!audio_ || !std::exchange(voice.paused, false)) continue;
        voice.endTime = Now() + voice.secondsLeft;
        audio_->impl_->WithChannel(voice.id, Mix_Resume);
    }
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(voices_, {})) {
        if (audio_) audio_->impl_->WithChannel(voice.id, Mix_HaltChannel);
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices_,
                               [](const Voice& voice) { return !voice.paused && Now() < voice.endTime; });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (!audio_) return;
    for (const Voice& voice : voices_) {
        // Each voice keeps its own scale, so a change of the source's volume preserves the balance
        // between one-shots.
        const int volume = muted_ ? 0 : MixerVolume(volume_ * voice.volumeScale);
        audio_->impl_->WithChannel(voice.id, [&](int channel) { Mix_Volume(channel, volume); });
    }
}

}  // namespace engine
