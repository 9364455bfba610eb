#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/world/ref.h"

namespace orvane {

class SceneObject;

/// The joints of one model, and the rest pose in which they were found.
class Rig {
public:
    /// A name that the model lacks is passed over, so that models can share clips.
    Rig(SceneObject& model, std::span<const std::string> names);

    /// One entry for each name. It also undoes `TurnHead` and `Reach`.
    void Apply(std::span<const JointPose> pose) const;

    void TurnHead(Vec3 point, float weight) const;
    void Reach(bool leftHand, Vec3 point, float weight) const;

private:
    struct Joint {
        Ref<SceneObject> object;
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};
    };

    void Add(SceneObject* object);
    /// Makes sure that `Apply` resets the joint and so many of its ancestors.
    void AddChain(SceneObject* end, int ancestors);

    std::vector<Joint> joints_;
    Ref<SceneObject> model_;
    Ref<SceneObject> head_;
    Ref<SceneObject> leftHand_;
    Ref<SceneObject> rightHand_;
};

}  // namespace orvane
