/*
 * Compares the pairs of this step with those of the step before, and calls listeners on both sides
 * where something changed. Collisions come in from the simulation and are reported when they
 * begin; trigger visits are looked up here and reported when they begin and end. Listeners may
 * remove or disable things while the reports run, so both sides are checked again before each pair
 * is told.
 */
#include "platform/physics/simulation/touches.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/application.h"
#include "platform/world/scene_object.h"

namespace orvane::physics {
namespace {

// The sides may have swapped places between steps, so both orders count as the same pair.
bool HasPair(const std::vector<Touch>& touches, const Touch& pair) {
    return std::ranges::any_of(touches, [&](const Touch& touch) {
        return (touch.a == pair.a && touch.b == pair.b) || (touch.a == pair.b && touch.b == pair.a);
    });
}

/// An earlier listener may have taken either side away.
bool BothAreThere(const Touch& touch) {
    return touch.a && touch.b && touch.a->IsActiveAndEnabled() && touch.b->IsActiveAndEnabled();
}

SceneObject& BodyObject(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body ? body->Object() : collider.Object();
}

template <class Listener, class Call>
void TellListeners(const Collider& collider, const Call& call) {
    std::vector<Listener*> listeners = collider.Object().GetComponents<Listener>();
    if (const SceneObject& body = BodyObject(collider); &body != &collider.Object())
        std::ranges::copy(body.GetComponents<Listener>(), std::back_inserter(listeners));
    for (Listener* listener : listeners) {
        // A listener must also be a `Component`, or this cast throws. Whether it is enabled is
        // asked just before the call, since an earlier listener may have switched it off.
        const auto& component = dynamic_cast<const Component&>(*listener);
        if (!component.IsActiveAndEnabled()) continue;
        try {
            call(*listener);
        } catch (const std::exception& error) {
            ReportException(component.Type().name, error);
        }
    }
}

void TellCollision(const Collider& own, const Collision& collision) {
    TellListeners<CollisionListener>(own, [&](CollisionListener& listener) { listener.OnCollisionEnter(collision); });
}

void TellBothSides(const Touch& touch, void (TriggerListener::*hook)(Collider&)) {
    Collider& trigger = *touch.a;
    Collider& visitor = *touch.b;
    TellListeners<TriggerListener>(trigger, [&](TriggerListener& listener) { (listener.*hook)(visitor); });
    TellListeners<TriggerListener>(visitor, [&](TriggerListener& listener) { (listener.*hook)(trigger); });
}

std::vector<Touch> FindTriggerVisits() {
    std::vector<Touch> visits;
    for (Collider* trigger : Service<ColliderIndex>().Triggers()) {
        const Rigidbody* body = trigger->AttachedRigidbody();
        const LayerMask layers = Service<LayerCollisionTable>().CollidingWith(trigger->Object().Layer());
        // Colliders of the trigger's own body are left out. Two colliders without a body both give
        // null here, so they do not visit each other either.
        for (Collider* other : Overlapping(trigger->PlacedShape().solid, layers))
            if (other->AttachedRigidbody() != body && CanCollide(*trigger, *other)) visits.push_back({trigger, other});
    }
    return visits;
}

}  // namespace

void CollisionReporter::Report(const std::vector<Touch>& touches) {
    const std::vector<Touch> before = std::exchange(last_, {});
    for (const Touch& touch : touches) {
        // A pair can arrive more than once in a step, from several manifolds or from the
        // tunnelling check; the first touch is the one reported.
        if (!BothAreThere(touch) || HasPair(last_, touch)) continue;
        last_.push_back(touch);
        if (HasPair(before, touch)) continue;
        Collider& a = *touch.a;
        Collider& b = *touch.b;
        TellCollision(a, {b, BodyObject(b), touch.point, touch.normal, touch.speed});
        // The normal is turned round so that it points towards the side being told, as it does for
        // `a`.
        TellCollision(b, {a, BodyObject(a), touch.point, -touch.normal, touch.speed});
    }
}

void TriggerReporter::Report() {
    const std::vector<Touch> before = std::exchange(last_, FindTriggerVisits());
    // Exits are told before entries. A visit that ended because one side was destroyed or disabled
    // gets no exit call.
    for (const Touch& visit : before)
        if (BothAreThere(visit) && !HasPair(last_, visit)) TellBothSides(visit, &TriggerListener::OnTriggerExit);
    for (const Touch& visit : last_)
        if (BothAreThere(visit) && !HasPair(before, visit)) TellBothSides(visit, &TriggerListener::OnTriggerEnter);
    // Forgets pairs that listeners have just broken up, so that a side enabled again counts as a
    // new visit.
    std::erase_if(last_, [](const Touch& visit) { return !BothAreThere(visit); });
}

}  // namespace orvane::physics
