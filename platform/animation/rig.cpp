/*
 * Poses the joints of a model and then bends a few of them toward points in the world. The
 * constructor records each joint's local transform as its rest pose, and `Apply` writes that rest
 * pose combined with the changes it is given. `TurnHead` and `Reach` start from the rotations they
 * find in the scene, so `Apply` has to run before them each time, or their turns would pile up.
 */
#include "platform/animation/rig.h"

#include <algorithm>

#include "platform/math/scalar.h"
#include "platform/world/scene_object.h"

namespace orvane {
namespace {

// Measured from the posed head, not from the body.
constexpr float kNeckLimitDegrees = 65;
/// An arm never quite straightens, so that its elbow keeps a side to bend to.
constexpr float kFullReach = 0.999f;

/// Turns a joint so that what lies at `from` comes to lie toward `to`.
void Swing(SceneObject& joint, Vec3 from, Vec3 to) {
    const Vec3 pivot = joint.Position();
    // The turn is in world space and therefore goes on the left of the joint's rotation. The joint
    // stays in place and its children swing around it.
    joint.SetRotation(FromToRotation(from - pivot, to - pivot) * joint.Rotation());
}

}  // namespace

Rig::Rig(SceneObject& model, std::span<const std::string> names)
    : model_(model),
      head_(model.FindInSubtree("Head")),
      leftHand_(model.FindInSubtree("HandL")),
      rightHand_(model.FindInSubtree("HandR")) {
    // The named joints come first and in order, since `Apply` matches joint i with entry i of the
    // pose. The chains may only be added behind them.
    for (const std::string& name : names) Add(model.FindInSubtree(name));
    AddChain(head_.Get(), 0);
    AddChain(leftHand_.Get(), 2);
    AddChain(rightHand_.Get(), 2);
}

void Rig::Add(SceneObject* object) {
    // A missing object still takes up an entry, or all later joints would get their neighbour's
    // pose.
    joints_.push_back(object ? Joint{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()}
                             : Joint{});
}

void Rig::AddChain(SceneObject* end, int ancestors) {
    // The count leaves out `end` itself: 0 adds the head alone, 2 adds hand, forearm and upper
    // arm. The walk stops below the model, whose own transform is not reset. Joints already listed
    // are skipped, so none is written twice.
    for (SceneObject* object = end; object && model_ != object && ancestors-- >= 0; object = object->Parent())
        if (std::none_of(joints_.begin(), joints_.end(), [&](const Joint& joint) { return joint.object == object; }))
            Add(object);
}

void Rig::Apply(std::span<const JointPose> pose) const {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const Joint& joint = joints_[i];
        if (!joint.object) continue;
        // Joints behind the named ones have no entry and get the default change.
        const JointPose change = i < pose.size() ? pose[i] : JointPose{};
        const Vec3 position = joint.position + change.move;
        // The turn is on the right, so it acts in the joint's own resting frame.
        const Quat rotation = joint.rotation * change.turn;
        const Vec3 scale = joint.scale * change.scale;
        SceneObject& object = *joint.object;
        // Joints that already stand right are not written again.
        if (position != object.LocalPosition() || rotation != object.LocalRotation() || scale != object.LocalScale())
            object.SetLocalPose(position, rotation, scale);
    }
}

void Rig::TurnHead(Vec3 point, float weight) const {
    if (!head_) return;
    const Quat posed = head_->Rotation();
    const Vec3 direction = point - head_->Position();
    // Interest fades for what lies behind, or the head would snap from one shoulder to the other.
    const float interest = InverseLerp(150, 100, Angle(model_->Forward(), direction));
    head_->SetRotation(
        Slerp(posed, RotateTowards(posed, LookRotation(direction), kNeckLimitDegrees), weight * interest));
}

// Places the elbow by the lengths of the two bones, then swings the upper arm and the forearm to
// fit.
void Rig::Reach(bool leftHand, Vec3 point, float weight) const {
    SceneObject* hand = (leftHand ? leftHand_ : rightHand_).Get();
    SceneObject* forearm = hand ? hand->Parent() : nullptr;
    SceneObject* arm = forearm ? forearm->Parent() : nullptr;
    if (!arm) return;

    const Vec3 shoulder = arm->Position();
    // The weight moves the goal, not the joints, so at 0 the hand's goal is where it already is.
    const Vec3 goal = Lerp(hand->Position(), point, weight);
    const Vec3 toElbow = forearm->Position() - shoulder;
    const float upper = glm::length(toElbow);
    const float lower = glm::distance(forearm->Position(), hand->Position());
    const float reach = std::min(glm::distance(shoulder, goal), (upper + lower) * kFullReach);
    // Without a distance there is no direction to the goal, and `advance` would divide by zero.
    if (reach <= 0) return;

    // The elbow lies where spheres around the shoulder and the goal meet, on the side where the clip had it.
    const Vec3 along = Normalized(goal - shoulder);
    Vec3 side = Normalized(ProjectOnPlane(toElbow, along));
    // A straight arm has its elbow on the line to the goal and so shows no side to bend to.
    if (side == Vec3(0)) side = -arm->Forward();
    // With bones of 3 and 4 and a reach of 5, the elbow lies 1.8 along the line and 2.4 to the
    // side. The clamp keeps the root below real when the goal is too near for the bones to meet.
    const float advance = std::clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, upper);
    const Vec3 elbow = shoulder + along * advance + side * std::sqrt(upper * upper - advance * advance);
    // The upper arm goes first because it carries the forearm and hand along; the next line then
    // reads their new positions.
    Swing(*arm, forearm->Position(), elbow);
    Swing(*forearm, hand->Position(), shoulder + along * reach);
}

}  // namespace orvane
