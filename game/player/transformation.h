#pragma once

#include <vector>

#include "platform/world/component.h"

namespace orvane {
class Animator;
}

namespace orvane::game {

class FreeLookCam;
class PoliceAISpawner;
class TransformableAISpawner;

/// A form that the robot can take.
struct Transformed {
    Ref<SceneObject> TransformedObj;
    Ref<SceneObject> Controls;
    /// What the camera follows.
    Ref<SceneObject> Pivot;

    void ListFields(Fields& fields);
};

/// Changes the player's form. An animated model stands in meanwhile, and afterwards the enemies chase the new form.
class Transformation final : public Component {
public:
    /// Puts the weapon away first, if one is drawn. `id` is a place in `TransformedList`.
    void TransformRobot(int id);
    void TransformIt();
    void TransFormBack();

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Update() override;

    Ref<SceneObject> Robot;
    Ref<SceneObject> RobotHead;
    /// The robot's.
    Ref<SceneObject> Controls;
    /// The stand-in.
    Ref<SceneObject> GenericObj;
    Ref<Animator> GenericAnim;
    Ref<SceneObject> GenericHead;
    std::vector<Transformed> TransformedList;

    Ref<FreeLookCam> RoboCam;
    /// Is moved to the head that the camera follows. May be unset.
    Ref<SceneObject> CameraPivot;
    Ref<TransformableAISpawner> AISpawnerRobot;
    Ref<PoliceAISpawner> AiSpawnerPolice;

    bool TransformingBack = false;
    int currentId = 0;

private:
    void ShowStandIn(SceneObject& form, const Ref<SceneObject>& controls, bool back);
    void Follow(SceneObject& head) const;
    void Become(const Transformed& form, float lift) const;
};

}  // namespace orvane::game
