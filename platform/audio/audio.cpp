#include "platform/audio/audio.h"

#include <array>

#include "platform/audio/speaker.h"
#include "platform/data/fields.h"
#include "platform/render/camera.h"
#include "platform/world/application.h"
#include "platform/world/operations.h"

namespace orvane {
namespace {

using audio::Speaker;

/// Metres within which a sound has its full volume; beyond, it falls off with the distance.
constexpr float kFullVolumeRange = 20;
constexpr float kWidestPan = 0.7f;
/// Leaves room for several loud sounds at once.
constexpr float kHeadroom = 0.6f;

struct Voice {
    /// Null for a free channel.
    std::shared_ptr<AudioClip> clip;
    /// Set when it is a source's own `clip`, whose place and volume it follows.
    Ref<const AudioSource> source;
    /// Nothing for a sound that has no place.
    std::optional<Vec3> position;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    float secondsPlayed = 0;
};

std::optional<Vec3> PlaceOf(const AudioSource& source) {
    return source.spatial ? std::optional(source.Object().Position()) : std::nullopt;
}

/// Keeps track of what plays by the frame clock, so that nothing depends on whether there is a device. A service.
class Mixer : public Tracked {
public:
    Mixer() : speaker_(App().Options().headless ? nullptr : Speaker::Open()) {
        App().On(Phase::End).Subscribe(*this, [this] { Update(); });
    }

    /// Takes a free channel, else that of the sound which is nearest its end.
    void Play(Voice voice) {
        if (!voice.clip) return;
        Voice& slot = *std::ranges::min_element(voices_, {}, [](const Voice& other) {
            return !other.clip ? -kInfinity : other.loop ? kInfinity : other.clip->Seconds() - other.secondsPlayed;
        });
        slot = std::move(voice);
        if (!speaker_) return;
        speaker_->Play(ChannelOf(slot), slot.clip, slot.loop);
        Adjust(slot);
    }

    void Stop(Voice& voice) {
        voice = {};
        if (speaker_) speaker_->Stop(ChannelOf(voice));
    }

    Voice* VoiceOf(const AudioSource& source) {
        const auto found = std::ranges::find_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
        return found == voices_.end() ? nullptr : &*found;
    }

    float masterVolume = 1;

private:
    static bool IsResting(const Voice& voice) { return voice.paused || (voice.position && Time().timeScale <= 0); }
    int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - voices_.data()); }

    void Update() {
        for (Voice& voice : voices_) {
            if (!voice.clip) continue;
            if (voice.source) {
                voice.position = PlaceOf(*voice.source);
                voice.volume = voice.source->volume;
            }
            if (speaker_) Adjust(voice);
            if (!IsResting(voice)) voice.secondsPlayed += Time().unscaledDeltaTime;
            // The device runs a little behind, and is left to play the last of it.
            if (!voice.loop && voice.secondsPlayed >= voice.clip->Seconds()) voice = {};
        }
    }

    void Adjust(const Voice& voice) {
        float volume = voice.volume * masterVolume * kHeadroom;
        float pan = 0;
        if (const Camera* ears = voice.position ? Camera::Main() : nullptr) {
            const Vec3 offset = *voice.position - ears->Object().Position();
            volume *= kFullVolumeRange / std::max(glm::length(offset), kFullVolumeRange);
            pan = kWidestPan * glm::dot(Normalized(offset), ears->Object().Right());
        }
        speaker_->Adjust(ChannelOf(voice), volume, pan, IsResting(voice));
    }

    std::unique_ptr<Speaker> speaker_;
    std::array<Voice, Speaker::kChannels> voices_;
};

}  // namespace

void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume) {
    Service<Mixer>().Play({.clip = clip, .position = position, .volume = volume});
}

float MasterVolume() {
    return Service<Mixer>().masterVolume;
}

void SetMasterVolume(float volume) {
    Service<Mixer>().masterVolume = Clamp01(volume);
}

void AudioSource::Play() {
    if (Voice* voice = Service<Mixer>().VoiceOf(*this); voice && std::exchange(voice->paused, false)) return;
    Stop();
    if (!IsActiveAndEnabled()) return;
    Service<Mixer>().Play({.clip = clip, .source = this, .position = PlaceOf(*this), .volume = volume, .loop = loop});
}

void AudioSource::Pause() {
    if (Voice* voice = Service<Mixer>().VoiceOf(*this)) voice->paused = true;
}

void AudioSource::Stop() {
    if (Voice* voice = Service<Mixer>().VoiceOf(*this)) Service<Mixer>().Stop(*voice);
}

bool AudioSource::IsPlaying() const {
    const Voice* voice = Service<Mixer>().VoiceOf(*this);
    return voice && !voice->paused;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    Service<Mixer>().Play({.clip = shot, .position = PlaceOf(*this), .volume = volume * volumeScale});
}

void AudioSource::ListFields(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("spatial", spatial);
}

void AudioSource::ListOperations(Operations& operations) {
    operations("Play", [this] { Play(); });
    operations("PlayOneShot", [this](const Argument& path) { PlayOneShot(LoadResource<AudioClip>(path.text)); });
    operations("Stop", [this] { Stop(); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace orvane
