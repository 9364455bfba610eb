#include "game/player/transformation.h"

#include "game/enemies/spawners.h"
#include "game/kits/free_look_cam.h"
#include "game/level/visibility.h"
#include "game/player/robot.h"
#include "game/player/robot_controls.h"
#include "platform/data/fields.h"
#include "platform/world/operations.h"

namespace orvane::game {
namespace {

constexpr float kHolsterSeconds = 0.5f;
/// A new form drops from this height, so that it never starts inside the ground.
constexpr float kDropHeight = 1;  // m

bool IsAliveAndShowing(const Ref<SceneObject>& form) {
    // Health is null both for a hidden form and for one without a DamageManager. The second
    // IsShowing tells them apart, so a form without health counts as alive while it shows.
    const DamageManager* health = IsShowing(form) ? form->GetComponent<DamageManager>() : nullptr;
    return health ? health->hp > 0 : IsShowing(form);
}

}  // namespace

void Transformed::ListFields(Fields& fields) {
    fields("TransformedObj", TransformedObj);
    fields("Controls", Controls);
    fields("Pivot", Pivot);
}

void Transformation::ListFields(Fields& fields) {
    fields("Robot", Robot);
    fields("RobotHead", RobotHead);
    fields("Controls", Controls);
    fields("GenericObj", GenericObj);
    fields("GenericAnim", GenericAnim);
    fields("GenericHead", GenericHead);
    fields("TransformedList", TransformedList);
    fields("RoboCam", RoboCam);
    fields("CameraPivot", CameraPivot);
    fields("AISpawnerRobot", AISpawnerRobot);
    fields("AiSpawnerPolice", AiSpawnerPolice);
}

void Transformation::ListOperations(Operations& operations) {
    operations("TransformRobot", [this](const Argument& id) { TransformRobot(id.AsInt()); });
    operations("TransFormBack", [this] { TransFormBack(); });
}

void Transformation::TransformRobot(int id) {
    if (!IsAliveAndShowing(Robot) || id < 0 || id >= std::ssize(TransformedList)) return;
    auto& input = Robot->RequireComponent<MyThirdPersonUserControl>();
    // Has to be read before Arm(0) clears it, since it decides whether the change must wait for
    // the weapon.
    const bool wasArmed = input.armed != 0;
    input.Arm(0);
    currentId = id;
    if (wasArmed)
        Invoke(kHolsterSeconds, [this] { TransformIt(); });
    else
        TransformIt();
}

void Transformation::TransformIt() {
    // Tested again because the robot can die or be hidden during the half second of waiting.
    if (!IsAliveAndShowing(Robot)) return;
    GenericObj->SetLocalScale(Robot->LocalScale());
    ShowStandIn(*Robot, Controls, false);
}

void Transformation::TransFormBack() {
    const Transformed& form = TransformedList.at(currentId);
    // While the chosen form is hidden, as it is during the animation back, a further call does
    // nothing.
    if (IsAliveAndShowing(form.TransformedObj)) ShowStandIn(*form.TransformedObj, form.Controls, true);
}

void Transformation::ShowStandIn(SceneObject& form, const Ref<SceneObject>& controls, bool back) {
    TransformingBack = back;
    SetShown(controls, false);
    form.SetActive(false);
    // Only the heading: the robot cannot right itself, so it must not take over the tilt of a car.
    GenericObj->SetPose(form.Position(), Euler({0, Heading(form.Forward()), 0}));
    GenericObj->SetActive(true);
    GenericAnim->SetInteger("transform", back ? 1 : 0);
    GenericAnim->SetInteger("form", currentId);
    Follow(*GenericHead);
}

void Transformation::Update() {
    if (!IsShowing(GenericObj) || GenericAnim->CurrentState().normalizedTime < 1) return;
    GenericObj->SetActive(false);
    if (TransformingBack) {
        Robot->SetLocalScale(GenericObj->LocalScale());
        // The robot has no entry in TransformedList, so one is put together from its own fields.
        // It returns without the drop.
        Become({Robot, Controls, RobotHead}, 0);
    } else {
        Become(TransformedList.at(currentId), kDropHeight);
    }
}

void Transformation::Become(const Transformed& form, float lift) const {
    SceneObject& body = *form.TransformedObj;
    // Placed first and shown afterwards, so that the body does not appear where it last stood.
    body.SetPose(GenericObj->Position() + kUp * lift, GenericObj->Rotation());
    body.SetActive(true);
    SetShown(form.Controls, true);
    Follow(*form.Pivot);
    if (AISpawnerRobot) AISpawnerRobot->SwitchTarget(body);
    if (AiSpawnerPolice) AiSpawnerPolice->SwitchTarget(body);
}

void Transformation::Follow(SceneObject& head) const {
    if (CameraPivot) CameraPivot->SetPosition(head.Position());
    RoboCam->SetTarget(&head);
}

}  // namespace orvane::game
