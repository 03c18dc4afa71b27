#pragma once

// The reward layer's sounds, on a pool of sources that obey the host's mute switch.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/audio.h"
#include "reward/core/prelude.h"

namespace reward {

class RedPacketSoundManager : public framework::SimplenessSingle<RedPacketSoundManager> {
public:
    static constexpr const char* getDiamondReward = "getDiamondReward";  // a reward lands
    static constexpr const char* wheelItem = "red3wheelitem";            // one tick of a wheel or a reel
    static constexpr const char* redComing = "redComing";

    // Null, after one error in the log, when there is no such clip.
    const engine::AudioClip* GetSound(const std::string& name);
    void PlaySound(const std::string& name, float volume = 1);

    void PlayRandomBGMusic();
    void PauseBGMusic() { bgMusicSource.Pause(); }
    void UnPauseBGMuisc() { bgMusicSource.Resume(); }
    void StopBGMusic() { bgMusicSource.Stop(); }

    std::vector<const engine::AudioClip*> bgMusicAudioClips;

private:
    engine::AudioSource& IdleSource();

    std::optional<int64_t> lastPlayWheelItemTime;
    engine::AudioSource bgMusicSource;
    std::deque<engine::AudioSource> audioSources;
    std::map<std::string, const engine::AudioClip*> audioClips;
};

}  // namespace reward
