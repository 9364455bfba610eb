/*
 * Evaluates a state machine without changing it, so what is playing has to be kept by the caller.
 * Conditions and blends refer to parameters by index, so the values passed in must be in the order
 * of AnimatorController::parameters.
 */
#include "platform/animation/controller.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace orvane {

bool AllHold(std::span<const AnimatorCondition> conditions, std::span<const float> parameters) {
    using enum AnimatorCondition::Test;
    const auto holds = [&](const AnimatorCondition& condition) {
        const float value = parameters[condition.parameter];
        switch (condition.test) {
            case Equal: return value == condition.value;
            case NotEqual: return value != condition.value;
            case Less: return value < condition.value;
            case Greater: return value > condition.value;
        }
        return false;
    };
    // An empty list holds, so a transition without conditions depends on its `after` alone.
    return std::all_of(conditions.begin(), conditions.end(), holds);
}

float AnimatorMotion::ClipTime(float normalizedTime) const {
    const float time = clip->loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime);
    // Looping at 2.25 gives 0.25, or 0.75 when played backwards. A clip that does not loop stays
    // at its end.
    return speed < 0 ? 1 - time : time;
}

// Gradient bands: a motion fades out on the way to each of the others, and the steepest fade counts.
// Along one parameter that is plain linear blending between neighbours.
void AnimatorState::Weigh(std::span<const float> parameters, std::vector<float>& weights) const {
    Vec2 point(0);
    for (std::size_t axis = 0; axis < blendParameters.size(); ++axis) point[axis] = parameters[blendParameters[axis]];

    weights.clear();
    float total = 0;
    for (const AnimatorMotion& motion : motions) {
        float weight = 1;
        for (const AnimatorMotion& other : motions) {
            const Vec2 way = other.at - motion.at;
            // Skips the motion itself and others at the same point, which would divide by 0. For
            // motions at 0, 1 and 3 and a parameter of 2, the weights are 0, 0.5 and 0.5.
            if (way != Vec2(0))
                weight = std::min(weight, Clamp01(1 - glm::dot(point - motion.at, way) / SqrLength(way)));
        }
        weights.push_back(weight);
        total += weight;
    }
    // With two parameters the weights need not add up to 1. The motion nearest to the point keeps
    // at least 0.5, so the total is not 0.
    for (float& weight : weights) weight /= total;
}

const AnimatorState* AnimatorLayer::Find(std::string_view name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return i;
    return std::nullopt;
}

}  // namespace orvane
