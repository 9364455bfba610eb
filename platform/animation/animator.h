#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/rotation.h"
#include "platform/world/component.h"

namespace orvane {

class AnimatorController;
class Rig;
struct AnimatorEvent;
struct AnimatorState;
struct JointPose;

/// The state that a layer is in, or is fading into.
struct AnimatorStateInfo {
    std::string_view name;
    /// Lengths of the state played so far. It goes on past 1, whether or not the state loops.
    float normalizedTime = 0;

    bool IsName(std::string_view state) const { return name == state; }
    bool IsPast(std::string_view state, float time) const { return name == state && normalizedTime > time; }
};

/// For components on an animator's object that take part in its step.
class AnimatorListener {
public:
    /// The joints are posed and `Animator::RootVelocity` is known.
    virtual void OnAnimatorMove() {}
    /// Then this: the moment for `LookAt` and `PlaceHand`.
    virtual void OnAnimatorIK() {}

protected:
    ~AnimatorListener() = default;
};

enum class Hand { Left, Right };

/// Runs a state machine that poses the object's descendants, found by name. docs/animation.md has the formats.
/// Disabling it puts every layer and parameter back to its start. Unknown parameters are ignored, so that models
/// need only declare those that they use.
class Animator final : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    /// While false, `RootVelocity` is zero.
    bool applyRootMotion = true;

    Animator();
    ~Animator() override;

    void SetFloat(std::string_view parameter, float value);
    /// Eases toward the value; `dampSeconds` is the time constant.
    void SetFloat(std::string_view parameter, float value, float dampSeconds, float deltaTime);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }
    float GetFloat(std::string_view parameter);

    /// Without a name for a layer that is not there.
    AnimatorStateInfo CurrentState(int layer = 0);

    /// Starts a state, in the first layer that has it. False when none has.
    bool Play(std::string_view state) { return CrossFade(state, 0); }
    bool CrossFade(std::string_view state, float seconds = 0.3f);
    /// Whether a layer is in the state, and it loops or has not reached its end.
    bool IsPlaying(std::string_view state);
    /// In seconds; nothing when there is no such state.
    std::optional<float> StateLength(std::string_view state);

    /// How fast the clips of layer 0 mean the object to travel, in world space. The animator itself never moves it.
    Vec3 RootVelocity() const;

    /// Turns the joint "Head" toward a point, as far as a neck allows, until the next step.
    void LookAt(Vec3 point, float weight = 1);
    /// Bends the two joints above "HandL" or "HandR" so that it reaches for a point, until the next step.
    void PlaceHand(Hand hand, Vec3 point, float weight = 1);

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback;
    /// Oldest first: each fades in over those before it, and the last is the current one.
    using Layer = std::vector<Playback>;

    /// Readies layers, parameters and joints on first use. False without a controller.
    bool Bind();
    float* FindParameter(std::string_view name);
    void Enter(Layer& layer, const AnimatorState& state, float fadeSeconds);

    void Step();
    void TakeTransition(std::size_t layer, const std::vector<float>& parameters);
    void Advance(Layer& layer, float seconds, std::vector<const AnimatorEvent*>& events);
    void ApplyLayer(const Layer& layer, std::vector<JointPose>& pose) const;

    std::shared_ptr<const AnimatorController> bound_;
    std::unique_ptr<Rig> rig_;
    std::vector<Layer> layers_;
    std::vector<float> parameters_;
};

}  // namespace orvane
