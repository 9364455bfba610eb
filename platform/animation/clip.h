#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/rotation.h"

namespace orvane {

class DataNode;

/// How a joint differs from its rest pose.
struct JointPose {
    Quat turn;
    Vec3 move{0};
    Vec3 scale{1};
};

JointPose Mix(const JointPose& from, const JointPose& to, float weight);

/// A smooth curve through keys that never overshoots them, so that a planted foot stays planted.
class Curve {
public:
    /// A key at the time of an earlier one replaces it.
    void Add(float time, Vec3 value);
    /// Call once all keys are in. A looping curve runs on from its last key into its first.
    void Finish(bool loop);

    bool IsEmpty() const { return keys_.empty(); }
    /// `time` is 0..1.
    Vec3 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value{0};
        Vec3 slope{0};
    };

    std::vector<Key> keys_;
};

/// The motion of one joint. Turns are kept as Euler degrees, so a key can spin a joint by more than half a turn.
struct Track {
    std::string joint;
    Curve turn;
    Curve move;
    Curve scale;

    JointPose At(float time) const;
};

/// Keyframed motion of named joints (docs/animation.md).
struct AnimationClip {
    float length = 1;  ///< Seconds.
    bool loop = false;
    /// Root motion: metres a second, in the animated object's frame.
    Vec3 velocity{0};
    std::vector<Track> tracks;

    static std::shared_ptr<AnimationClip> ReadAsset(const DataNode& node);
};

}  // namespace orvane
