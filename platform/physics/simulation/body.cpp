/*
 * Carries a rigid body through one simulation step and back. Before the step the colliders, pose
 * and motion of the component are read into a Bullet body; afterwards the results are written to
 * the component and its object. The pose last written is remembered, so a difference at the next
 * read means that something else moved the object and the simulation must follow. Bullet places
 * the body by its centre of mass while the object has its own origin, so each crossing between the
 * two converts by centerOfMass_. Fast movement and deep contact with meshes are corrected by
 * separate sweeps and rays.
 */
#include "platform/physics/simulation/body.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "platform/physics/physics_settings.h"
#include "platform/physics/shapes/bullet_math.h"
#include "platform/physics/simulation/simulation.h"
#include "platform/physics/simulation/suspension.h"
#include "platform/world/clock.h"
#include "platform/world/scene_object.h"
#include "platform/world/service.h"

namespace orvane::physics {
namespace {

constexpr float kStep = Clock::kFixedStep;
/// Metres and radians a second under which a body may fall asleep.
constexpr float kRestingSpeed = 0.3f;
/// Metres around a body's path in which obstacles are brought into the simulation.
constexpr float kObstacleMargin = 0.25f;
/// Metres that a collider may seem to shift within its body, by rounding, before the shape is built again.
constexpr float kShapeTolerance = 5e-3f;
/// Metres left between the swept heart of a body and what it hit: a sweep skips what it starts in.
constexpr float kSweepGap = 0.01f;
// Impulses are divided by the mass, and Bullet takes a mass of zero for a static body, so the mass
// is held above zero.
constexpr float kLeastMass = 1e-6f;

// The walk stops at a child with a Rigidbody of its own, since the colliders from there on belong
// to that body.
void CollectSolidColliders(const SceneObject& object, std::vector<Collider*>& found) {
    for (Collider* collider : object.GetComponents<Collider>())
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger() && !collider->PlacedShape().bounds.IsEmpty())
            found.push_back(collider);
    for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling())
        if (child->ActiveSelf() && !child->GetComponent<Rigidbody>()) CollectSolidColliders(*child, found);
}

// The dot product is taken without its sign because a quaternion and its negative are the same
// rotation. The limit of 1 - 0.000025 lets through a turn of about 0.014 radians.
bool IsSamePart(const Solid& a, const Solid& b) {
    return a.kind == b.kind && glm::distance(a.center, b.center) < kShapeTolerance &&
           glm::distance(a.halfExtents, b.halfExtents) < kShapeTolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - kShapeTolerance * kShapeTolerance;
}

float InnerRadius(const Solid& solid) {
    return std::min({solid.halfExtents.x, solid.halfExtents.y, solid.halfExtents.z});
}

/// Bullet finds one contact at a time between a box and a triangle, so a box that lands flat would tumble. It gets a
/// ball in each corner to stand and slide on, and is itself made a little smaller.
std::vector<Solid> PiecesOf(const Solid& part) {
    // With half extents (1, 0.5, 0.5) the radius is 0.25. The box shrinks to (0.975, 0.475,
    // 0.475), and the balls, centred at (±0.75, ±0.25, ±0.25), reach out to the original faces, so
    // they touch first.
    constexpr float kShrinkShare = 0.1f;
    std::vector<Solid> pieces{part};
    if (part.kind != Solid::Kind::Box) return pieces;
    const float radius = InnerRadius(part) / 2;
    pieces.front().halfExtents -= radius * kShrinkShare;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        pieces.push_back(Solid::Sphere(part.center + part.rotation * (side * (part.halfExtents - radius)), radius));
    }
    return pieces;
}

// A limit of 0 gives a zero vector, and a zero vector is returned as it is, without a division by
// its length.
Vec3 Limited(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

bool IsMovedByPhysics(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body && !body->IsKinematic() && body->IsActiveAndEnabled();
}

// A union over the colliders, so it is only a coarse filter for queries. MayTouch still has to
// decide for each pair.
LayerMask LayersThatCollide(const Participant& participant) {
    LayerMask layers;
    for (const Ref<Collider>& collider : participant.colliders)
        layers |= Service<LayerCollisionTable>().CollidingWith(collider->Object().Layer());
    return layers;
}

}  // namespace

std::vector<Collider*> SolidCollidersOf(const SceneObject& object) {
    std::vector<Collider*> colliders;
    CollectSolidColliders(object, colliders);
    return colliders;
}

// The body starts without a shape and outside the Bullet world; BuildShape adds it at the first
// step. World gravity is disabled because ReadMotion sets gravity for each body.
Body::Body(Rigidbody& owner, Simulation& simulation)
    : owner_(owner), simulation_(simulation), body_(1, nullptr, nullptr) {
    participant_.carrier = &owner.Object();
    body_.setUserPointer(&participant_);
    body_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body_.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
    simulation_.Add(*this);
}

// A shape exists exactly when the body has been added to the world.
Body::~Body() {
    if (shape_) simulation_.World().removeRigidBody(&body_);
    simulation_.Remove(*this);
}

// The order matters: the pose needs the centre of mass from the shape, the motion needs the
// orientation for its world inertia, and backing out needs the current pose and the body's waking
// state.
void Body::BeforeStep() {
    ReadShape();
    ReadPose();
    ReadMotion();
    BackOutOfMeshes();
    if (suspension_) suspension_->BeforeStep();
}

// Solids are brought into the object's own axes, so a body that merely moves yields the same parts
// and keeps its shape. Entry i of the parts and entry i of participant_.colliders describe the
// same collider, which CatchTunnelling relies on.
void Body::ReadShape() {
    const Vec3 origin = owner_.Object().Position();
    const Quat toLocal = glm::conjugate(owner_.Object().Rotation());
    std::vector<Solid> parts;
    participant_.colliders.clear();
    for (Collider* collider : SolidCollidersOf(owner_.Object())) {
        const Solid& solid = collider->PlacedShape().solid;
        parts.push_back({solid.kind, toLocal * (solid.center - origin), toLocal * solid.rotation, solid.halfExtents});
        participant_.colliders.emplace_back(collider);
    }
    if (!parts.empty()) body_.setFriction(participant_.colliders.front()->friction);
    if (shape_ && std::ranges::equal(parts, parts_, IsSamePart)) return;
    parts_ = std::move(parts);
    BuildShape();
}

void Body::BuildShape() {
    btDynamicsWorld& world = simulation_.World();
    // The body leaves the world while its shape is exchanged, so the world never steps with a
    // shape that has been destroyed.
    if (shape_) world.removeRigidBody(&body_);

    Bounds bounds;
    for (const Solid& part : parts_) bounds.Encapsulate(part.GetBounds());
    centerOfMass_ = bounds.Center() + owner_.centerOfMassOffset;
    core_ = parts_.empty() ? Solid{} : std::ranges::max(parts_, {}, InnerRadius);

    shape_ = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    partShapes_.clear();
    for (std::size_t part = 0; part < parts_.size(); ++part) {
        for (const Solid& piece : PiecesOf(parts_[part])) {
            partShapes_.push_back(MakeConvexShape(piece, kBoxEdgeRadius));
            // The box and corner balls made from one part all carry its index, so a child shape
            // can be traced to its collider.
            partShapes_.back()->setUserIndex(static_cast<int>(part));
            shape_->addChildShape(ToBullet(piece.center - centerOfMass_, piece.rotation), partShapes_.back().get());
        }
    }
    body_.setCollisionShape(shape_.get());
    world.addRigidBody(&body_);
    // The centre of mass may have changed, so the next ReadPose must set Bullet's transform again
    // even if the object has not moved.
    shown_.reset();

    auto* vehicle = owner_.Object().GetComponent<RaycastVehicle>();
    suspension_ = vehicle ? std::make_unique<Suspension>(*vehicle, body_, centerOfMass_, world) : nullptr;
}

// Compares the object with what Show last wrote, not with current_. After interpolation the object
// stands between two steps, yet it still equals shown_, so the simulated pose is kept. Position
// and rotation are judged apart, so a script that only turns the object does not replace its
// simulated position with the interpolated one.
void Body::ReadPose() {
    const SceneObject& object = owner_.Object();
    const bool moved = !shown_ || object.Position() != shown_->position;
    const bool turned = !shown_ || object.Rotation() != shown_->rotation;
    if (moved) current_.position = object.Position();
    if (turned) current_.rotation = glm::normalize(object.Rotation());
    previous_ = current_;
    if (!moved && !turned) return;
    shown_ = {object.Position(), object.Rotation()};
    body_.setCenterOfMassTransform(ToBullet(current_.position + current_.rotation * centerOfMass_, current_.rotation));
    body_.activate();
}

void Body::ReadMotion() {
    const float mass = std::max(owner_.mass, kLeastMass);
    btVector3 inertia(mass, mass, mass);
    if (!parts_.empty()) shape_->calculateLocalInertia(mass, inertia);
    body_.setMassProps(mass, inertia);
    // Setting the mass changes only the local inertia. The world tensor that turns the angular
    // impulse into spin below has to be brought up to date first.
    body_.updateInertiaTensor();
    body_.setLinearFactor(ToBullet(Vec3(owner_.freezePosition ? 0 : 1)));
    body_.setAngularFactor(owner_.freezeRotation ? 0 : 1);

    // Taking the pushes out leaves empty ones, so each counts for one step. An impulse of 10 on a
    // mass of 5 adds 2 metres a second, while a velocity change is added whatever the mass.
    const Rigidbody::Push linear = std::exchange(owner_.linearPush_, {});
    const Rigidbody::Push angular = std::exchange(owner_.angularPush_, {});
    Vec3 velocity = owner_.velocity_ + linear.impulse / mass + linear.velocityChange;
    Vec3 spin = owner_.angularVelocity_ + FromBullet(body_.getInvInertiaTensorWorld() * ToBullet(angular.impulse)) +
                angular.velocityChange;
    const Vec3 gravity = owner_.useGravity ? kGravity : Vec3(0);
    // AfterStep copied Bullet's velocities to the owner, so a difference here comes from a push or
    // a script. The test stands before the drag, which would otherwise count as a change and keep
    // a slow body awake.
    if (velocity != FromBullet(body_.getLinearVelocity()) || spin != FromBullet(body_.getAngularVelocity()) ||
        gravity != FromBullet(body_.getGravity()))
        body_.activate();

    // Dividing slows a body without ever reversing it, however large the drag: where drag times
    // step is 0.1, 11 metres a second become 10. A frozen body gets a limit of 0 and so no
    // velocity at all.
    velocity = Limited(velocity / (1 + owner_.drag * kStep), owner_.freezePosition ? 0 : owner_.maxSpeed);
    spin = Limited(spin / (1 + owner_.angularDrag * kStep), owner_.freezeRotation ? 0 : Rigidbody::kMaxAngularSpeed);
    body_.setGravity(ToBullet(gravity));
    body_.setLinearVelocity(ToBullet(velocity));
    body_.setAngularVelocity(ToBullet(spin));
    participant_.velocity = velocity;
}

void Body::BackOutOfMeshes() {
    if (!body_.isActive() || parts_.empty() || core_.kind != Solid::Kind::Box) return;
    // A mesh has no inside, so contacts cannot bring back the end of a box that is well through it.
    const float harmlessDepth = InnerRadius(core_) / 2;
    // The ray filter below keeps only colliders with triangles.
    const LayerMask layers = LayersThatCollide(participant_);
    const ColliderFilter isMesh = [&](const Collider& other) {
        return other.PlacedShape().triangles && participant_.MayTouch(other);
    };
    for (const Vec3& axis : {kRight, -kRight, kForward, -kForward}) {
        // Rays run from the heart of the box along four of its own directions and stop short of
        // the face by the harmless depth, so a shallow overlap is left to ordinary contacts.
        const Ray ray{current_.position + current_.rotation * core_.center, current_.rotation * core_.rotation * axis};
        const float reach = std::abs(glm::dot(core_.halfExtents, axis));
        const std::optional<RaycastHit> hit = Raycast(ray, reach - harmlessDepth, layers, isMesh);
        if (!hit) continue;
        // With a reach of 2 and a head-on hit at 1.2, the end is 0.8 too deep and the box moves
        // back by 0.8. Projecting onto the normal leaves movement along the surface alone, and the
        // sign of the normal cancels out.
        const Vec3 shift = hit->normal * glm::dot(hit->normal, ray.direction * (hit->distance - reach));
        // The previous position moves too, so that neither the tunnelling sweep nor interpolation
        // starts from the place just left.
        previous_.position = current_.position += shift;
        body_.translate(ToBullet(shift));
    }
}

std::vector<Collider*> Body::FindObstacles() {
    btVector3 min;
    btVector3 max;
    body_.getAabb(min, max);
    const Bounds reach = Grown({FromBullet(min), FromBullet(max)}, Vec3(kObstacleMargin));

    std::vector<Collider*> obstacles;
    std::uint64_t surroundings = 0;
    for (Collider* collider : CollidersNear(reach, LayersThatCollide(participant_))) {
        if (!participant_.MayTouch(*collider)) continue;
        // Bullet wakes a body that another one bumps, but not one whose support is taken away.
        const bool isBody = IsMovedByPhysics(*collider);
        // A sum does not depend on the order in which colliders are found. Another moving body
        // counts as 1, so its coming or going is noticed but its motion is not.
        surroundings += isBody ? 1 : collider->PlacedShape().serial;
        if (!isBody) obstacles.push_back(collider);
    }
    if (std::exchange(surroundings_, surroundings) != surroundings) body_.activate();
    return obstacles;
}

// Sweeps a ball of half the core's inner radius from the heart's place before the step to its
// place after. With a smallest half extent of 0.4 the ball has a radius of 0.2, and a move of up
// to 0.2 is not swept.
std::optional<Touch> Body::CatchTunnelling() {
    if (parts_.empty()) return std::nullopt;
    btTransform pose = body_.getWorldTransform();
    const Vec3 from = previous_.position + previous_.rotation * core_.center;
    // Bullet's pose is that of the centre of mass, so the heart is given relative to it.
    const Vec3 move = FromBullet(pose * ToBullet(core_.center - centerOfMass_)) - from;
    const float radius = InnerRadius(core_) / 2;
    if (glm::length(move) <= radius) return std::nullopt;

    const std::optional<RaycastHit> hit =
        SphereCast({from, move}, radius, glm::length(move), LayersThatCollide(participant_),
                   [&](const Collider& other) { return participant_.MayTouch(other); });
    if (!hit) return std::nullopt;
    // The body is left a little way into what it hit, so the next step finds an ordinary contact.
    pose.getOrigin() += ToBullet(glm::normalize(move) * hit->distance + hit->normal * kSweepGap - move);
    // For a move of 3 with a head-on hit at 1, the body goes back by 2.01 and its heart ends 0.99
    // along the path. Rotation and velocity stay as the step left them.
    body_.setCenterOfMassTransform(pose);
    // Ties go to the first part here as in BuildShape, so this is the index of core_.
    const auto core = std::ranges::max_element(parts_, {}, InnerRadius) - parts_.begin();
    // The speed comes from the velocity set before the step, since contacts may have changed
    // Bullet's own by now. It is positive when the body approaches the surface.
    return Touch{participant_.colliders[core], hit->collider, hit->point, hit->normal,
                 -glm::dot(participant_.velocity, hit->normal)};
}

// Velocities are written back even for a sleeping body, so that ReadMotion finds no difference and
// lets it sleep on.
void Body::AfterStep() {
    owner_.velocity_ = FromBullet(body_.getLinearVelocity());
    owner_.angularVelocity_ = FromBullet(body_.getAngularVelocity());
    if (!body_.isActive()) return;
    const btTransform& pose = body_.getWorldTransform();
    if (!owner_.freezeRotation) current_.rotation = glm::normalize(FromBullet(pose.getRotation()));
    // Uses the rotation settled on the line above. With a frozen rotation that is the one read
    // before the step.
    current_.position = FromBullet(pose.getOrigin()) - current_.rotation * centerOfMass_;
    Show(current_);
    if (suspension_) suspension_->AfterStep();
}

void Body::ShowBetweenSteps(float fraction) {
    if (!owner_.interpolate || !shown_) return;
    // What a script has moved or turned since stays as the script left it.
    const SceneObject& object = owner_.Object();
    if (object.Position() != shown_->position) return;
    const Quat shownRotation = shown_->rotation;
    const bool turned = object.Rotation() != shownRotation;
    // Positions 0 and 4 at a fraction of 0.25 show 1. A rotation set by a script is passed through
    // unchanged.
    Show({glm::mix(previous_.position, current_.position, fraction),
          turned ? object.Rotation() : Slerp(previous_.rotation, current_.rotation, fraction)});
    // Show has just recorded the script's rotation as its own. Putting the older one back lets the
    // next ReadPose still see the turn and hand it to Bullet.
    if (turned) shown_->rotation = shownRotation;
}

void Body::Show(const Pose& pose) {
    SceneObject& object = owner_.Object();
    if (owner_.freezeRotation)
        object.SetPosition(pose.position);
    else
        object.SetPose(pose.position, pose.rotation);
    // Read back from the object rather than copied from the pose, so that any rounding in storing
    // it does not look like a move by a script.
    shown_ = {object.Position(), object.Rotation()};
}

}  // namespace orvane::physics
