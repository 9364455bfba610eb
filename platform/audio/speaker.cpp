/*
 * Reads WAV files into clips and plays clips through SDL2_mixer. Play turns a clip into stereo on
 * its first use and keeps that copy for the speaker's life, so later plays start from the same
 * buffer. A channel starts at volume 0 and is heard once Adjust gives it a volume, so a Play needs
 * an Adjust after it.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio.h"
#include "platform/data/content_folders.h"
#include "platform/data/data_node.h"
#include "platform/math/scalar.h"
#include "platform/world/log.h"

namespace orvane {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view path) {
    const std::optional<std::filesystem::path> file = FindContentFile(path, ".wav");
    if (!file) return nullptr;
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file->c_str(), &format, &bytes, &size))
        throw SettingsError(fmt::format("{}: {}", file->string(), SDL_GetError()));
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
    // SDL_LoadWAV keeps the file's own format, and the samples are copied below as they are, so
    // another format would give wrong sound.
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != kSampleRate)
        throw SettingsError(fmt::format("{}: a sound is one channel of 16 bits at {} Hz", file->string(), kSampleRate));

    auto clip = std::make_shared<AudioClip>();
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // The size is in bytes: 88200 of them give 44100 samples, which is one second.
    clip->samples.assign(samples, samples + size / sizeof(std::int16_t));
    return clip;
}

namespace audio {
namespace {

constexpr int kBufferFrames = 1024;
constexpr float kFullSide = 255;

}  // namespace

/// A clip in the device's format.
struct Speaker::Chunk {
    explicit Chunk(std::shared_ptr<AudioClip> source) : clip(std::move(source)) {
        for (const std::int16_t sample : clip->samples) stereo.insert(stereo.end(), 2, sample);
        // The chunk points into `stereo`, which must not change from here on.
        chunk = {.abuf = reinterpret_cast<Uint8*>(stereo.data()),
                 .alen = static_cast<Uint32>(stereo.size() * sizeof(std::int16_t)),
                 .volume = MIX_MAX_VOLUME};
    }

    std::shared_ptr<AudioClip> clip;
    std::vector<std::int16_t> stereo;
    Mix_Chunk chunk{};
};

std::unique_ptr<Speaker> Speaker::Open() {
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        LogWarning("There will be no sound: {}", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<Speaker>();
}

// The members go after this body, so the device is closed before the buffers it plays from are
// freed.
Speaker::~Speaker() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(int channel, const std::shared_ptr<AudioClip>& clip, bool loop) {
    auto found = std::ranges::find(chunks_, clip, &Chunk::clip);
    if (found == chunks_.end()) found = chunks_.insert(found, std::make_unique<Chunk>(clip));
    Mix_Volume(channel, 0);
    Mix_PlayChannel(channel, &(*found)->chunk, loop ? -1 : 0);
}

void Speaker::Stop(int channel) {
    Mix_HaltChannel(channel);
}

void Speaker::Adjust(int channel, float volume, float pan, bool paused) {
    // Only the far side gets quieter: a pan of 0.7 gives the left 76, while the right is held at
    // the full 255.
    Mix_SetPanning(channel, static_cast<Uint8>(kFullSide * Clamp01(1 - pan)),
                   static_cast<Uint8>(kFullSide * Clamp01(1 + pan)));
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

}  // namespace audio
}  // namespace orvane
