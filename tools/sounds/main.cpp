// Writes the game's sound clips: blockmerge-sounds assets/Sounds
//
// A clip is a handful of struck notes added together. Nothing is random, so a run reproduces the committed
// files.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRateHz = 22050;
constexpr int kBytesPerSample = 2;
// A note that starts at full level clicks.
constexpr double kAttackSeconds = 0.003;
constexpr double kGlideSeconds = 0.015;

struct Overtone {
    double ratio;
    double level;
};

struct Timbre {
    std::array<Overtone, 3> overtones;
    // The pitch starts this fraction off the note and settles on it: from below a bubble, from above a thud.
    double glide;
};

constexpr Timbre kBubble{{{{1, 1}, {2, 0.15}, {3, 0.04}}}, -0.4};
constexpr Timbre kThud{{{{1, 1}, {2.3, 0.45}, {4.1, 0.2}}}, 0.7};
constexpr Timbre kMallet{{{{1, 1}, {2, 0.25}, {4, 0.2}}}, -0.05};
constexpr Timbre kBell{{{{1, 1}, {2, 0.3}, {3.01, 0.15}}}, 0};

struct Note {
    Timbre timbre;
    int semitonesAboveMiddleC;
    double seconds;
    double startSeconds = 0;
    double level = 1;
};

struct Clip {
    std::string name;
    // Well under 1, because clips overlap in play.
    double peak;
    std::vector<Note> notes;
};

std::vector<Clip> Clips() {
    std::vector<Clip> clips{
        {"button", 0.3, {{kBubble, 16, 0.09}}},
        {"strike", 0.4, {{kThud, -5, 0.14}}},
        {"red3wheelitem", 0.22, {{kThud, 24, 0.04}}},
        {"getDiamondReward", 0.25, {{kBell, 26, 0.12, 0, 0.7}, {kBell, 31, 0.35, 0.06}}},
        {"redComing",
         0.35,
         {{kBell, 12, 0.3}, {kBell, 16, 0.3, 0.08}, {kBell, 19, 0.3, 0.16}, {kBell, 24, 0.55, 0.24}}},
    };

    // A pentatonic scale, so the steps of a chain stay in tune while they ring into each other.
    int step = 0;
    for (const int pitch : {7, 9, 12, 14, 16, 19, 21, 24, 26}) {
        clips.push_back({"merge" + std::to_string(step++),
                         0.35,
                         {{kMallet, pitch, 0.32}, {kBell, pitch + 12, 0.2, 0.04, 0.2}}});
    }
    return clips;
}

void AddNote(std::vector<double>& samples, const Note& note) {
    constexpr double kMiddleCHz = 261.63;
    const double hz = kMiddleCHz * std::exp2(note.semitonesAboveMiddleC / 12.0);
    const auto first = static_cast<std::size_t>(note.startSeconds * kSampleRateHz);
    const auto count = static_cast<std::size_t>(note.seconds * kSampleRateHz);
    samples.resize(std::max(samples.size(), first + count));

    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRateHz;
        const double attack = std::min(1.0, time / kAttackSeconds);
        const double remaining = 1 - time / note.seconds;
        for (const Overtone& overtone : note.timbre.overtones) {
            // Higher overtones die sooner, as on anything struck; all reach silence as the note ends.
            const double decay = std::pow(remaining, 3 * overtone.ratio);
            samples[first + i] +=
                note.level * overtone.level * attack * decay * std::sin(phase * overtone.ratio);
        }
        const double bend = 1 + note.timbre.glide * std::exp(-time / kGlideSeconds);
        phase += 2 * std::numbers::pi * hz * bend / kSampleRateHz;
    }
}

std::vector<double> Render(const Clip& clip) {
    std::vector<double> samples;
    for (const Note& note : clip.notes) {
        AddNote(samples, note);
    }
    const double loudest =
        std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
    for (double& sample : samples) {
        sample *= clip.peak / loudest;
    }
    return samples;
}

void PutLittleEndian(std::ostream& out, std::int64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>(value >> (8 * i)));
    }
}

bool WriteWav(const std::filesystem::path& path, const std::vector<double>& samples) {
    const std::int64_t dataBytes = std::ssize(samples) * kBytesPerSample;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);  // the rest of the file
    out << "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // the rest of this chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, kSampleRateHz, 4);
    PutLittleEndian(out, kSampleRateHz * kBytesPerSample, 4);
    PutLittleEndian(out, kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out << "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const double sample : samples) {
        PutLittleEndian(out, std::lround(sample * INT16_MAX), kBytesPerSample);
    }
    out.close();
    return out.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: blockmerge-sounds DIR\n";
        return 2;
    }
    for (const Clip& clip : Clips()) {
        const auto path = std::filesystem::path(argv[1]) / (clip.name + ".wav");
        if (!WriteWav(path, Render(clip))) {
            std::cerr << "cannot write " << path.string() << '\n';
            return 1;
        }
    }
    return 0;
}
