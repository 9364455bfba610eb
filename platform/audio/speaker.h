#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {
struct AudioClip;
}

namespace orvane::audio {

/// The sound device, through SDL2_mixer. A channel plays one clip.
class Speaker {
public:
    static constexpr int kChannels = 32;

    /// Null, with a warning, when there is no device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();

    /// The channel starts silent.
    void Play(int channel, const std::shared_ptr<AudioClip>& clip, bool loop);
    void Stop(int channel);
    /// `volume` is 0..1, and `pan` runs from -1 on the left to 1 on the right.
    void Adjust(int channel, float volume, float pan, bool paused);

private:
    struct Chunk;

    std::vector<std::unique_ptr<Chunk>> chunks_;
};

}  // namespace orvane::audio
