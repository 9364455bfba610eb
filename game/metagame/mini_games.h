/// The games beside the fortune wheel. `Coins_manager` takes their stakes and pays their prizes.
#pragma once

#include <vector>

#include "platform/physics/contacts.h"
#include "platform/world/component.h"

namespace orvane {
class Rigidbody;
}

namespace orvane::game {

class MiniGame : public Component {
public:
    bool IsUnderWay() const { return underWay_; }

    void ListFields(Fields& fields) override;

    Ref<SceneObject> NotEnoughTries;

protected:
    /// Takes a try and the stake, and then plays `go`; or shows the player which of the two is lacking.
    void Begin(Routine go);

private:
    Routine Play(Routine go);

    bool underWay_ = false;
};

/// Feels the segments of a prize wheel pass, with a trigger on its object. Its audio source, if any, ticks for each.
class WheelPointer : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) final;
    /// Reports the segment that it touches. On a border, that is the one which came last.
    void OnWheelAtRest();

private:
    virtual void OnContact(const SceneObject& segment) = 0;

    Ref<SceneObject> touched_;
};

/// A disc on an axle, which is spun up and left to friction. Its segments are the disc's colliders.
class PrizeWheel final : public MiniGame {
public:
    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Validate(const DataNode& node) override;

    Ref<Rigidbody> disc;

private:
    Routine Spin() const;
};

/// Pays by the segment's tag.
class Spin_wheel_1 final : public WheelPointer {
public:
    void OnContact(const SceneObject& segment) override;

    void ListFields(Fields& fields) override;
    void Awake() override;

    /// Each flag shows the face below it.
    bool diamonds_Spin_wheel = false;
    bool random_spinwheel = false;
    bool WheelStar = false;
    Ref<SceneObject> diamondsFace;
    Ref<SceneObject> randomFace;
    Ref<SceneObject> starFace;
};

/// Reports the segment's name for `Coins_manager::compare`.
class PrioritiesWheel final : public WheelPointer {
public:
    void OnContact(const SceneObject& segment) override;

    void ListFields(Fields& fields) override;

    /// Whether it reports the first label or the second.
    bool string1 = true;
};

/// One of the chests holds a treasure. Each has the children "Closed", "Empty" and "Treasure", of which one shows.
class TreasurePick final : public MiniGame {
public:
    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;

    std::vector<Ref<SceneObject>> chests;

private:
    Routine Open(int chest) const;
};

}  // namespace orvane::game
