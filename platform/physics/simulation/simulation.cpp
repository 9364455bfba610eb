/*
 * Steps Bullet's world and turns its contacts into touches. In the physics phase the bodies get
 * ready, the colliders near them enter the world, Bullet steps, and the touches go to the
 * listeners once the bodies have finished. Pairs are filtered before Bullet collides them and
 * again before its solver runs. The filter casts user pointers unchecked, so whatever enters this
 * world must carry a `Participant`.
 */
#include "platform/physics/simulation/simulation.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/shapes/bullet_math.h"
#include "platform/physics/simulation/body.h"
#include "platform/world/application.h"

namespace orvane::physics {
namespace {

/// Cosines between a contact's normal and its triangle's.
constexpr float kLeastFacing = 0.3f;
// Less than about 46 degrees apart, a contact takes its triangle's normal. Beyond about 73 degrees
// it is dropped, and in between it stays as Bullet found it.
constexpr float kFacing = 0.7f;
/// Metres of gap that still count as touching.
constexpr float kTouchingGap = 0.02f;

bool MayTouch(const btCollisionObject& a, const btCollisionObject& b) {
    return Participant::Of(a).MayTouch(Participant::Of(b));
}

class FilteringDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    // A pair refused here gets no new contacts, but a manifold it already had keeps its old ones,
    // which `CityWorld` clears before the solver runs.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && MayTouch(*a, *b);
    }
};

/// Bullet takes each triangle as a solid of its own. This makes a mesh one-sided, and keeps bodies from tripping over
/// the seams between triangles and over roads that lie a few centimetres above the ground.
void SmoothMeshContacts(btPersistentManifold& manifold) {
    const TriangleSet* first = Participant::Of(*manifold.getBody0()).triangles.get();
    const TriangleSet* second = Participant::Of(*manifold.getBody1()).triangles.get();
    if (!first && !second) return;
    // Runs backwards because Bullet moves the last point into a removed one's place.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& contact = manifold.getContactPoint(i);
        // Bullet's normal points from the second body to the first, so a face of the first is
        // turned round. A contact that leans 20 degrees at a seam gives 0.94 and is straightened;
        // one from behind the face is negative and goes.
        const Vec3 face = first ? -FaceNormal((*first)[contact.m_index0]) : FaceNormal((*second)[contact.m_index1]);
        const float facing = glm::dot(face, FromBullet(contact.m_normalWorldOnB));
        if (facing < kLeastFacing)
            manifold.removeContactPoint(i);
        else if (facing > kFacing)
            contact.m_normalWorldOnB = ToBullet(face);
    }
}

class CityWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
            if (MayTouch(*manifold.getBody0(), *manifold.getBody1()))
                SmoothMeshContacts(manifold);
            else
                manifold.clearManifold();
        }
    }
};

/// `child` counts the shapes of a body, and means nothing for an obstacle.
const Ref<Collider>& ColliderOf(const btCollisionObject& object, int child) {
    // A body's child shape leads through its user index to the collider. Without a known child the
    // first collider is taken.
    const btCollisionShape* shape = object.getCollisionShape();
    const auto* shapes = shape->isCompound() ? static_cast<const btCompoundShape*>(shape) : nullptr;
    const bool known = shapes && child >= 0 && child < shapes->getNumChildShapes();
    return Participant::Of(object).colliders[known ? shapes->getChildShape(child)->getUserIndex() : 0];
}

std::optional<Touch> TouchOf(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& contact = manifold.getContactPoint(i);
        if (contact.getDistance() > kTouchingGap && contact.getAppliedImpulse() == 0) continue;
        const Participant& a = Participant::Of(*manifold.getBody0());
        const Participant& b = Participant::Of(*manifold.getBody1());
        const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
        // The speed is positive when the two approach: `a` falling at 5 m/s onto a resting `b`,
        // with the normal up, gives 5.
        return Touch{ColliderOf(*manifold.getBody0(), contact.m_index0),
                     ColliderOf(*manifold.getBody1(), contact.m_index1), FromBullet(contact.getPositionWorldOnB()),
                     normal, glm::dot(b.velocity - a.velocity, normal)};
    }
    return std::nullopt;
}

}  // namespace

// The world points to the other members, so it comes last: built after them and destroyed before
// them.
struct Simulation::Dynamics {
    btDefaultCollisionConfiguration configuration;
    FilteringDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    CityWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : dynamics_(std::make_unique<Dynamics>()) {
    World().setForceUpdateAllAabbs(false);
    App().On(Phase::Physics).Subscribe(*this, [this] { Step(); });
    // Scripts and steps see a body where it is; only late updates and the picture see it between steps.
    App().On(Phase::Input).Subscribe(*this, [this] { ShowBetweenSteps(1); });
    App().On(Phase::Navigation).Subscribe(*this, [this] { ShowBetweenSteps(App().StepFraction()); });
}

// Stands here because `Dynamics` is incomplete in the header. Members go in reverse order, so the
// obstacles are destroyed while their world still exists.
Simulation::~Simulation() = default;

btDynamicsWorld& Simulation::World() {
    return dynamics_->world;
}

void Simulation::Step() {
    // Listeners may make and destroy anything, so they run when Bullet is done.
    collisions_.Report(MoveBodies());
    triggers_.Report();
}

std::vector<Touch> Simulation::MoveBodies() {
    for (Body* body : bodies_) body->BeforeStep();
    GatherObstacles();
    // Comes after the gathering, so that the last body to leave also clears out the obstacles.
    if (bodies_.empty()) return {};
    // With no substeps Bullet advances once by exactly this time, and carries no remainder over.
    World().stepSimulation(Clock::kFixedStep, /*maxSubSteps=*/0);

    std::vector<Touch> touches;
    btDispatcher& dispatcher = dynamics_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        if (std::optional<Touch> touch = TouchOf(*dispatcher.getManifoldByIndexInternal(i)))
            touches.push_back(std::move(*touch));
    for (Body* body : bodies_)
        if (std::optional<Touch> touch = body->CatchTunnelling()) touches.push_back(std::move(*touch));
    for (Body* body : bodies_) body->AfterStep();
    return touches;
}

void Simulation::GatherObstacles() {
    for (auto& [serial, obstacle] : obstacles_) obstacle.needed = false;
    // An obstacle is built only for a serial number not yet in the map, so bodies near the same
    // collider share one. If a collider's shape gets a new number, the entry under the old one
    // stays unmarked and is erased below.
    for (Body* body : bodies_)
        for (Collider* collider : body->FindObstacles())
            obstacles_.try_emplace(collider->PlacedShape().serial, *collider, World()).first->second.needed = true;
    std::erase_if(obstacles_, [](const auto& entry) { return !entry.second.needed; });
}

void Simulation::ShowBetweenSteps(float fraction) {
    for (Body* body : bodies_) body->ShowBetweenSteps(fraction);
}

}  // namespace orvane::physics
