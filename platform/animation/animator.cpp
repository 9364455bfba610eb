/*
 * Plays a controller's state machine on an object. In each animation phase, Step goes through the
 * layers from the bottom up: it takes at most one transition, moves time on, and mixes the layer
 * into a shared pose. The rig gets that pose, and only then do listeners and events run. Most
 * public calls go through Bind, which builds the layers when first needed. Playbacks point into
 * the states of `bound_`, so the layers must be emptied whenever that controller is let go.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/controller.h"
#include "platform/animation/rig.h"
#include "platform/data/fields.h"
#include "platform/math/scalar.h"
#include "platform/world/application.h"
#include "platform/world/operations.h"

namespace orvane {
namespace {

/// Calls `visit(motion, weight)` for the motions that have a share.
template <class Visit>
void ForEachWeighted(const AnimatorState& state, const std::vector<float>& weights, const Visit& visit) {
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (weights[i] > 0) visit(state.motions[i], weights[i]);
}

/// Whether playing from one normalised time to another passes a moment of the state.
bool PassesMoment(float from, float to, float moment, bool loops) {
    // Counts the moments that lie before each time, so a wrap needs no special case: from 0.9 to
    // 1.1 with the moment 0, the ceilings are 1 and 2. As in the other branch, a moment at `from`
    // counts and one at `to` waits for the next step, so none is met twice.
    if (loops) return std::ceil(to - moment) > std::ceil(from - moment);
    return from <= moment && moment < to;
}

}  // namespace

struct Animator::Playback {
    const AnimatorState* state = nullptr;
    float time = 0;  ///< Normalised.
    float fadeSeconds = 0;
    float age = 0;  ///< Seconds.
    std::vector<float> weights;

    // Testing the age first also covers a fade of 0 seconds, for which smoothstep has no defined
    // result.
    float Presence() const { return age >= fadeSeconds ? 1 : glm::smoothstep(0.0f, fadeSeconds, age); }

    /// Blended clips keep in step, so a state lasts the mean of their lengths.
    float Seconds() const {
        float seconds = 0;
        ForEachWeighted(*state, weights,
                        [&](const AnimatorMotion& motion, float share) { seconds += motion.Seconds() * share; });
        // A state without motions counts as one second long, so its time still runs and its
        // transitions can wait for `after`.
        return weights.empty() ? 1 : seconds;
    }

    Vec3 Velocity() const {
        Vec3 velocity(0);
        // A clip that has ended holds its last pose, so it must not push the object any further.
        if (time >= 1 && !state->Loops()) return velocity;
        ForEachWeighted(*state, weights, [&](const AnimatorMotion& motion, float share) {
            velocity += motion.clip->velocity * (motion.speed * share);
        });
        return velocity;
    }

    /// The pose of the layers below, with the joints that this state moves replaced.
    std::vector<JointPose> Over(const std::vector<JointPose>& below) const {
        std::vector<JointPose> blended = below;
        float total = 0;
        ForEachWeighted(*state, weights, [&](const AnimatorMotion& motion, float share) {
            // Starting from `below` keeps the joints that this motion has no track for as the
            // lower layers left them.
            std::vector<JointPose> pose = below;
            for (std::size_t i = 0; i < motion.joints.size(); ++i)
                pose[motion.joints[i]] = motion.clip->tracks[i].At(motion.ClipTime(time));
            total += share;
            // A running average that needs no sum beforehand. Shares 0.5, 0.3 and 0.2 are mixed in
            // by 1, 0.375 and 0.2. The first always replaces `below` completely.
            for (std::size_t i = 0; i < pose.size(); ++i) blended[i] = Mix(blended[i], pose[i], share / total);
        });
        return blended;
    }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::ListFields(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed);
    fields("applyRootMotion", applyRootMotion);
}

void Animator::OnEnable() {
    App().On(Phase::Animation).Subscribe(*this, [this] { Step(); });
}

void Animator::OnDisable() {
    App().On(Phase::Animation).Unsubscribe(*this);
    // Empty layers are the sign for Bind to start afresh, which also resets the parameters. The
    // rig and the bound controller are kept.
    layers_.clear();
}

bool Animator::Bind() {
    if (bound_ != controller) {
        if (rig_) rig_->Apply({});
        bound_ = controller;
        rig_ = bound_ ? std::make_unique<Rig>(Object(), bound_->joints) : nullptr;
        // The playbacks point into the states of the previous controller, which may be gone by
        // now.
        layers_.clear();
    }
    if (!bound_) return false;
    if (layers_.empty()) {
        // Parameters come before layers, since Enter weighs the first state's motions by them.
        // Enter also gives each layer its first playback, and other methods rely on `back()` being
        // there.
        parameters_.clear();
        for (const AnimatorParameter& parameter : bound_->parameters) parameters_.push_back(parameter.initial);
        for (const AnimatorLayer& layer : bound_->layers) Enter(layers_.emplace_back(), layer.states.front(), 0);
    }
    return true;
}

float* Animator::FindParameter(std::string_view name) {
    const std::optional<std::size_t> index = Bind() ? bound_->FindParameter(name) : std::nullopt;
    return index ? &parameters_[*index] : nullptr;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // A NaN would otherwise spread through the blend weights into the pose.
    if (float* slot = FindParameter(parameter)) *slot = std::isfinite(value) ? value : 0;
}

void Animator::SetFloat(std::string_view parameter, float value, float dampSeconds, float deltaTime) {
    // Exponential easing does not depend on the frame rate: with a `dampSeconds` of 0.1, one step
    // of 0.1 s covers 63% of the gap, and so do two steps of 0.05 s.
    const float progress = dampSeconds > 0 ? 1 - std::exp(-deltaTime / dampSeconds) : 1;
    SetFloat(parameter, Lerp(GetFloat(parameter), value, progress));
}

float Animator::GetFloat(std::string_view parameter) {
    const float* slot = FindParameter(parameter);
    return slot ? *slot : 0;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    if (!Bind() || layer < 0 || layer >= std::ssize(layers_)) return {};
    const Playback& current = layers_[layer].back();
    return {current.state->name, current.time};
}

bool Animator::CrossFade(std::string_view state, float seconds) {
    if (!Bind()) return false;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (const AnimatorState* found = bound_->layers[i].Find(state)) {
            // This also restarts a state that is already current, fading from its old playback
            // into a new one at time 0.
            Enter(layers_[i], *found, seconds);
            return true;
        }
    }
    return false;
}

bool Animator::IsPlaying(std::string_view state) {
    return Bind() && std::any_of(layers_.begin(), layers_.end(), [&](const Layer& layer) {
               const Playback& current = layer.back();
               return current.state->name == state && (current.time < 1 || current.state->Loops());
           });
}

std::optional<float> Animator::StateLength(std::string_view state) {
    if (!Bind()) return std::nullopt;
    for (const AnimatorLayer& layer : bound_->layers) {
        // The state is entered in a layer of its own, so that its motions are weighed by the
        // present parameters without disturbing what plays. The length therefore changes with the
        // blend, and leaves out the animator's `speed`.
        Layer scratch;
        if (const AnimatorState* found = layer.Find(state)) {
            Enter(scratch, *found, 0);
            return scratch.back().Seconds();
        }
    }
    return std::nullopt;
}

Vec3 Animator::RootVelocity() const {
    Vec3 velocity(0);
    if (!applyRootMotion || layers_.empty()) return velocity;
    // Mixed in the same order and by the same presence as the poses: halfway through a fade from 1
    // to 4 metres a second, the result is 2.5.
    for (const Playback& playback : layers_.front())
        velocity = Lerp(velocity, playback.Velocity(), playback.Presence());
    return Object().Rotation() * velocity * speed;
}

void Animator::LookAt(Vec3 point, float weight) {
    if (Bind()) rig_->TurnHead(point, weight);
}

void Animator::PlaceHand(Hand hand, Vec3 point, float weight) {
    if (Bind()) rig_->Reach(hand == Hand::Left, point, weight);
}

void Animator::Enter(Layer& layer, const AnimatorState& state, float fadeSeconds) {
    layer.push_back({.state = &state, .fadeSeconds = fadeSeconds});
    // Weighed at once, because Seconds and Velocity may be asked for before the next Advance.
    state.Weigh(parameters_, layer.back().weights);
}

void Animator::Step() {
    if (!IsActiveAndEnabled() || !Bind()) return;

    std::vector<const AnimatorEvent*> events;
    std::vector<JointPose> pose(bound_->joints.size());
    // Every layer gets to see a trigger, also one that a lower layer has just used.
    const std::vector<float> parameters = parameters_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        TakeTransition(i, parameters);
        Advance(layers_[i], DeltaTime() * speed, events);
        ApplyLayer(layers_[i], pose);
    }
    rig_->Apply(pose);

    // Last, since what is called from here on may disable this animator or give it another controller.
    const std::shared_ptr<const AnimatorController> ownerOfEvents = bound_;
    for (AnimatorListener* listener : Object().GetComponents<AnimatorListener>()) {
        // Asked anew for each listener, since an earlier one may have switched it off.
        if (!dynamic_cast<Component&>(*listener).IsActiveAndEnabled()) continue;
        listener->OnAnimatorMove();
        listener->OnAnimatorIK();
    }
    // The conditions see the values from before the transitions, so an event can still depend on a
    // trigger used in this step. `ownerOfEvents` keeps these pointers valid if a listener has
    // changed the controller.
    for (const AnimatorEvent* event : events)
        if (AllHold(event->conditions, parameters)) SendMessage(Object(), event->operation, event->argument);
}

void Animator::TakeTransition(std::size_t layer, const std::vector<float>& parameters) {
    const AnimatorLayer& machine = bound_->layers[layer];
    const Playback& current = layers_[layer].back();
    for (const auto* transitions : {&machine.fromAnyState, &current.state->transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            const AnimatorState& next = machine.states[transition.to];
            // Without this, a condition that stays true would restart the state on every step.
            if (transitions == &machine.fromAnyState && &next == current.state) continue;
            // `after` is compared with a time that runs on past 1, so 1.5 means the middle of the
            // second round. The time is that of the previous step, as Advance comes later.
            if (current.time < transition.after || !AllHold(transition.conditions, parameters)) continue;
            // Only the transition that is taken uses up its triggers. They are cleared in the live
            // values, while `parameters` keeps them for the layers still to come.
            for (const AnimatorCondition& condition : transition.conditions)
                if (bound_->parameters[condition.parameter].isTrigger) parameters_[condition.parameter] = 0;
            // Enter may move the playbacks in memory, so `current` must not be used after this.
            Enter(layers_[layer], next, transition.fadeSeconds);
            return;
        }
    }
}

void Animator::Advance(Layer& layer, float seconds, std::vector<const AnimatorEvent*>& events) {
    // Read after the transition, so a state entered in this step starts from 0 and an event at 0
    // is met.
    const float before = layer.back().time;
    for (Playback& playback : layer) {
        // States that are fading out also follow the parameters and keep moving, so the blend does
        // not freeze. Only the current state's events are collected, though.
        playback.state->Weigh(parameters_, playback.weights);
        playback.time += seconds / playback.Seconds();
        // The age grows even when a negative `speed` plays backwards, so a fade still comes to its
        // end.
        playback.age += std::abs(seconds);
    }
    const Playback& current = layer.back();
    for (const AnimatorEvent& event : current.state->events)
        if (PassesMoment(before, current.time, event.time, current.state->Loops())) events.push_back(&event);

    // Whatever lies under a state that has faded in can no longer be seen.
    const auto opaque = std::find_if(layer.rbegin(), layer.rend(), [](const Playback& p) { return p.Presence() >= 1; });
    // The base of the next reverse iterator points at the opaque playback itself, which stays.
    // With presences 1, 1 and 0.4, only the first is erased.
    if (opaque != layer.rend()) layer.erase(layer.begin(), std::next(opaque).base());
}

void Animator::ApplyLayer(const Layer& layer, std::vector<JointPose>& pose) const {
    // Each state is laid over the pose of the lower layers, not over the state before it. Joints
    // that only the old state moved thus return to the lower pose as the new one fades in.
    const std::vector<JointPose> below = pose;
    for (const Playback& playback : layer) {
        const std::vector<JointPose> own = playback.Over(below);
        const float presence = playback.Presence();
        for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = Mix(pose[i], own[i], presence);
    }
}

}  // namespace orvane
