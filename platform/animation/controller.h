/// A state machine as content describes it (docs/animation.md), with every name turned into an index.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/world/operations.h"

namespace orvane {

struct AnimatorParameter {
    std::string name;
    float initial = 0;
    bool isTrigger = false;
};

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    std::size_t parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
};

bool AllHold(std::span<const AnimatorCondition> conditions, std::span<const float> parameters);

struct AnimatorEvent {
    float time = 0;  ///< Normalised.
    std::string operation;
    Argument argument;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorTransition {
    std::size_t to = 0;
    std::vector<AnimatorCondition> conditions;
    /// The normalised time that the state must have reached.
    float after = 0;
    float fadeSeconds = 0.15f;
};

/// One clip of a state.
struct AnimatorMotion {
    std::shared_ptr<const AnimationClip> clip;
    /// The values of the blend parameters at which it plays alone.
    Vec2 at{0};
    /// Negative plays it backwards.
    float speed = 1;
    /// For each track of the clip, its place in `AnimatorController::joints`.
    std::vector<std::size_t> joints;

    float Seconds() const { return clip->length / std::abs(speed); }
    /// Where in the clip, 0..1, a state's normalised time falls.
    float ClipTime(float normalizedTime) const;
};

struct AnimatorState {
    std::string name;
    /// None for a state that leaves the pose to the layers below.
    std::vector<AnimatorMotion> motions;
    /// Up to two.
    std::vector<std::size_t> blendParameters;
    std::vector<AnimatorEvent> events;
    std::vector<AnimatorTransition> transitions;

    bool Loops() const { return !motions.empty() && motions.front().clip->loop; }
    /// Each motion's share; they add up to 1.
    void Weigh(std::span<const float> parameters, std::vector<float>& weights) const;
};

struct AnimatorLayer {
    /// The layer starts in the first.
    std::vector<AnimatorState> states;
    /// Tried before the current state's own.
    std::vector<AnimatorTransition> fromAnyState;

    const AnimatorState* Find(std::string_view name) const;
};

class AnimatorController {
public:
    static std::shared_ptr<AnimatorController> ReadAsset(const DataNode& node);

    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    /// Every joint that a clip moves.
    std::vector<std::string> joints;
};

}  // namespace orvane
