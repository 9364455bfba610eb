// Synthesises the sounds of content/sounds.json:  orvane_synth RECIPES OUTPUT_FOLDER
#include <cstdio>
#include <random>
#include <sstream>

#include <fmt/core.h>

#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/math/scalar.h"
#include "platform/storage/files.h"

namespace orvane {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
/// Every note fades over its last moments, so that it does not click.
constexpr float kReleaseSeconds = 0.01f;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
ORVANE_ENUM_NAMES(Wave, Sine, Triangle, Square, Saw, Noise)

/// Hertz at the start and the end of a note. In content, [from, to] or one number.
struct Glide {
    // Moves by equal ratios, as the ear hears pitch: from 100 to 400 the middle is 200, not 250.
    // The ratio and the power need both ends above 0, which Read checks.
    float At(float progress) const { return hertz.x * std::pow(hertz.y / hertz.x, progress); }

    void Read(const DataNode& node) {
        hertz = node.IsNumber() ? Vec2(ReadAs<float>(node)) : ReadAs<Vec2>(node);
        if (!(std::min(hertz.x, hertz.y) > 0)) node.Fail("a frequency must be above 0");
    }

    Vec2 hertz;
};

/// Semitones above the voice's pitch, one for each beat; nothing for a rest. In content, "0 4 7 - 12".
struct Melody {
    void Read(const DataNode& node) {
        // Drops the default note. An empty text leaves no notes at all, and the voice is silent.
        notes.clear();
        std::istringstream words(node.AsText());
        for (std::string word; words >> word;) {
            std::optional<float>& note = notes.emplace_back();
            // A rest stays an empty optional, because the test for "-" stops before emplace;
            // otherwise the number is parsed straight into the new entry.
            if (word != "-" && !(std::istringstream(word) >> note.emplace())) node.Fail("a note is a number or -");
        }
    }

    std::vector<std::optional<float>> notes{0.0f};
};

struct Voice {
    void ListFields(Fields& fields) {
        fields("wave", wave);
        fields("pitch", pitch);
        fields("lowpass", lowpass);
        fields("vibrato", vibrato);
        fields("gain", gain);
        fields("attack", attack);
        fields("decay", decay);
        fields("start", start);
        fields("length", length);
        fields("notes", melody);
        fields("beat", beat);
        fields("repeat", repeat);
    }

    Wave wave = Wave::Sine;
    Glide pitch{Vec2(440)};
    Glide lowpass{Vec2(12000)};
    // x is the rate in hertz, y the depth in semitones to either side.
    Vec2 vibrato{0};
    float gain = 1;
    float attack = 0.002f;
    // Rate of the exponential fall per second: 5 leaves about 37% after 0.2 seconds.
    float decay = 0;
    float start = 0;
    // Seconds for one note, which may outlast the beat and overlap the next. Without it a note
    // lasts to the end of the sound or, in a loop, for one full turn.
    std::optional<float> length;
    Melody melody;
    float beat = 0.125f;
    int repeat = 1;
};

struct Recipe {
    void ListFields(Fields& fields) {
        fields("seconds", seconds);
        fields("peak", peak);
        fields("loop", loop);
        fields("voices", voices);
    }

    void Validate(const DataNode& node) const {
        // Also keeps the mix from being empty, since AddNote takes positions modulo its size.
        // Written as a negation so that NaN fails too.
        if (!(seconds >= kReleaseSeconds)) node.Fail("the sound is too short");
    }

    float seconds = 1;
    float peak = 0.9f;
    bool loop = false;
    std::vector<Voice> voices;
};

/// `phase` is 0..1.
float Oscillate(Wave wave, float phase, std::minstd_rand& noise) {
    // Triangle starts at 1, reaches -1 at phase 0.5 and climbs back. Noise ignores the phase, so
    // pitch does not change it.
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square: return phase < 0.5f ? 1 : -1;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: return 2 * std::generate_canonical<float, 24>(noise) - 1;
    }
    return 0;
}

/// What sounds past the end of a loop comes round to its start; otherwise it is cut off.
void AddNote(const Recipe& recipe, const Voice& voice, float start, float semitones, std::vector<float>& mix) {
    // With a sound of 1 second, a start of 0.8 and a length of 0.5, a one-shot keeps 0.2 seconds,
    // while a loop plays all 0.5 and lays the last 0.3 over its beginning. A one-shot note that
    // starts past the end gets a negative length and adds nothing.
    const float length =
        std::min(voice.length.value_or(recipe.seconds), recipe.loop ? kInfinity : recipe.seconds - start);
    const auto first = static_cast<std::size_t>(std::max(start, 0.0f) * kRate);
    // Seeded by position, so the same recipe gives the same samples on each run.
    std::minstd_rand noise(first + 1);
    float phase = 0;
    Vec2 filter(0);
    for (int i = 0; i < static_cast<int>(length * kRate); ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float bend = semitones + voice.vibrato.y * std::sin(2 * kPi * voice.vibrato.x * time);
        // The phase is summed step by step, not computed from the time, so that a gliding pitch
        // bends the wave without jumps. A bend of 12 semitones doubles the frequency.
        phase = Repeat(phase + voice.pitch.At(time / length) * std::exp2(bend / 12) / kRate, 1);

        // Share of the remaining distance that the filter covers in one sample; it nears 1 as the
        // cutoff rises. Two such stages in a row cut the highs more steeply than one.
        const float follow = 1 - std::exp(-2 * kPi * voice.lowpass.At(time / length) / kRate);
        filter.x += follow * (Oscillate(voice.wave, phase, noise) - filter.x);
        filter.y += follow * (filter.x - filter.y);

        const float fadeIn = voice.attack > 0 ? Clamp01(time / voice.attack) : 1;
        // A loop's note without its own length meets its own beginning at the seam, where a fade
        // would be heard as a gap.
        const float fadeOut = recipe.loop && !voice.length ? 1 : Clamp01((length - time) / kReleaseSeconds);
        mix[(first + i) % mix.size()] += filter.y * voice.gain * fadeIn * fadeOut * std::exp(-voice.decay * time);
    }
}

std::vector<float> Synthesise(const Recipe& recipe) {
    std::vector<float> mix(static_cast<std::size_t>(recipe.seconds * kRate));
    for (const Voice& voice : recipe.voices) {
        const auto& notes = voice.melody.notes;
        // Beats count on through the repeats: with 4 notes, beat 5 plays note 1, at 0.625 seconds
        // after the voice's start for a beat of 0.125. A rest takes up its beat all the same.
        for (int beat = 0; beat < std::ssize(notes) * voice.repeat; ++beat)
            if (const std::optional<float> note = notes[beat % notes.size()])
                AddNote(recipe, voice, voice.start + static_cast<float>(beat) * voice.beat, *note, mix);
    }
    // Starts at the smallest normal float rather than 0, so that a silent mix is not divided by 0.
    float loudest = std::numeric_limits<float>::min();
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Scales the loudest sample to the peak, so voice gains matter only relative to each other. A
    // peak of at most 1 keeps the samples within 16 bits.
    for (float& sample : mix) sample = sample / loudest * Clamp01(recipe.peak);
    return mix;
}

std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    // Low byte first: 300 in two bytes is 44, 1. Higher bytes are dropped, which turns a negative
    // sample into its two's complement.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

std::string RiffChunk(const std::string& name, const std::string& body) {
    // The size counts the body alone, without the name and the size field.
    return name + LittleEndian(body.size(), 4) + body;
}

std::string EncodeWav(const std::vector<float>& mix) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    constexpr int kSampleBytes = 2;
    // The order is fixed by the WAV format: encoding, channels, sample rate, bytes per second,
    // bytes per frame, bits per sample.
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(AudioClip::kSampleRate, 4) +
                               LittleEndian(AudioClip::kSampleRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                               LittleEndian(8 * kSampleBytes, 2);
    std::string data;
    for (const float sample : mix) data += LittleEndian(std::lround(sample * INT16_MAX), kSampleBytes);
    return RiffChunk("RIFF", "WAVE" + RiffChunk("fmt ", format) + RiffChunk("data", data));
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) try {
    using namespace orvane;
    if (argc != 3) throw std::invalid_argument("usage: orvane_synth RECIPES OUTPUT_FOLDER");
    const DataNode recipes = DataNode::FromFile(argv[1]);
    // The key is the output path without its extension, so "ui/click" ends up as ui/click.wav
    // under the output folder.
    for (const auto& [path, recipe] : recipes.Members())
        WriteFile(fmt::format("{}/{}.wav", argv[2], path), EncodeWav(Synthesise(ReadAs<Recipe>(recipe))));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
