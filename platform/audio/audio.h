/// Sound. Headless, or without a device, everything behaves the same and nothing is heard.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane {

/// An asset. The build synthesises the clips that content/sounds.json describes.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    static std::shared_ptr<AudioClip> LoadAsset(std::string_view path);

    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }

    /// One channel.
    std::vector<std::int16_t> samples;
};

/// Does nothing for a null clip, like every operation here.
void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);

/// 0..1, over everything that plays.
float MasterVolume();
void SetMasterVolume(float volume);

/// Sounds that have a place are heard from the main camera.
class AudioSource final : public Component {
public:
    /// Starts `clip` from its beginning, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    /// Plays over whatever else is playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    /// Plays whenever the component is enabled.
    bool playOnAwake = false;
    /// Comes from where the object is, and rests while the time scale is 0. Otherwise it is music or interface sound.
    bool spatial = true;
};

}  // namespace orvane
