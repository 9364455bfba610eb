/*
 * Keeps a traffic car in one of two states, driven or loose, and `driving_` tells which. Pushes,
 * crashes and the swap for a wreck all go through `StopDriving`, which makes the change once.
 * While the car is driven, `MustWait` looks ahead and stores its answer in `waiting_`, which the
 * cars behind read in turn to form a queue.
 */
#include "game/kits/traffic_car.h"

#include "platform/data/fields.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::game {
namespace {

/// Metres a second.
constexpr float kGentlestKnock = 1;
/// Metres: the girth of its look ahead, and how far that reaches from its bumper.
constexpr float kWatchRadius = 0.7f;
constexpr float kWatchDistance = 3;

// Without a model or a mesh the box stays as it is.
void FitBoxToModel(const SceneObject& car) {
    const auto* model = car.GetComponent<MeshRenderer>();
    if (!model || !model->GetMesh()) return;
    auto& box = car.RequireComponent<BoxCollider>();
    box.SetCenter(model->GetMesh()->GetBounds().Center());
    box.SetSize(model->GetMesh()->GetBounds().Size());
}

}  // namespace

SceneObject& TrafficCar::ReplaceWithWreck() {
    SceneObject& copy = Instantiate(*wreck, Object().Position(), Object().Rotation());
    if (const auto* model = Object().GetComponent<MeshRenderer>()) {
        auto& worn = copy.GetOrAddComponent<MeshRenderer>();
        worn.SetMesh(model->GetMesh());
        worn.SetMaterials(model->Materials());
        worn.SetTint(model->Tint());
        FitBoxToModel(copy);
    }
    // Listeners hear of the stop while the car is still in the scene.
    StopDriving();
    Object().SetActive(false);
    Destroy(Object());
    return copy;
}

void TrafficCar::StopDriving() {
    // The flag falls before the event is raised, so a second call, even from a listener, does
    // nothing.
    if (!std::exchange(driving_, false)) return;
    Object().RequireComponent<Rigidbody>().SetKinematic(false);
    onStoppedDriving.Raise();
}

bool TrafficCar::MustWait() {
    const auto standsInTheWay = [this](const Collider& other) {
        const auto* car = other.Object().GetComponent<TrafficCar>();
        // Only in a queue: cars that waited for each other at a crossing would never move again.
        const bool isQueueing = car && car->waiting_ && glm::dot(car->Object().Forward(), Object().Forward()) > 0;
        // A car that is driving and not queueing is no obstacle; whatever else the sweep meets,
        // other than this car itself, is.
        return car != this && (!car || !car->driving_ || isQueueing);
    };
    const auto& box = Object().RequireComponent<BoxCollider>();
    const Ray ahead{Object().Position() + kUp * kWatchRadius, Object().Forward()};
    // The sweep starts at the car's middle, hence the half length: a box 4 m long gives 2 + 3 = 5
    // m.
    waiting_ = driving_ && SphereCast(ahead, kWatchRadius, box.Size().z / 2 + kWatchDistance,
                                      LayerMask::Named({"Car", "Player"}), standsInTheWay);
    return waiting_;
}

void TrafficCar::ListFields(Fields& fields) {
    fields("wreck", wreck);
}

void TrafficCar::Awake() {
    FitBoxToModel(Object());
    Object().RequireComponent<Rigidbody>().onPushedWhileKinematic.Subscribe(*this, [this](Vec3 velocityChange) {
        if (glm::length(velocityChange) >= kGentlestKnock) StopDriving();
    });
}

void TrafficCar::OnCollisionEnter(const Collision& collision) {
    if (collision.object.Layer() != LayerFromName("Projectile")) StopDriving();
}

}  // namespace orvane::game
