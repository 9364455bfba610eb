/// Weak handles. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace orvane {

/// Thrown on using a handle that is empty or whose target is gone. It ends the hook or routine and is reported.
struct DeadReference : std::logic_error {
    DeadReference() : std::logic_error("used an object that is missing or destroyed") {}
};

/// The base of whatever a `Ref` can point at and whatever can own a subscription, a routine or a timer.
class Tracked {
public:
    Tracked() = default;
    /// A copy is another object: handles keep pointing at the original.
    Tracked(const Tracked& /*other*/) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Tracked& operator=(const Tracked& /*other*/) noexcept { return *this; }

    bool IsExpired() const { return life_ && !life_->alive; }

protected:
    ~Tracked() {
        if (!life_) return;
        life_->alive = false;
        Release(life_);
    }

    /// Makes every handle test false, ahead of the destructor.
    void Expire() { LifeBlock()->alive = false; }

private:
    template <class>
    friend class Ref;

    struct Life {
        int holders = 1;
        bool alive = true;
    };

    Life* LifeBlock() const { return life_ ? life_ : life_ = new Life; }
    static void Release(Life* life) noexcept;

    mutable Life* life_ = nullptr;
};

/// Points at a `Tracked` without owning it, and tests false once the target is destroyed.
/// `T` may be incomplete, except where a handle is made from a pointer or a reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->LifeBlock() : nullptr) {}
    Ref(const Ref& other) : Ref(other.target_, other.life_) {}
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other.life_) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }

    ~Ref() {
        if (life_) Tracked::Release(life_);
    }

    /// Null when the handle is empty or its target is gone.
    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target) throw DeadReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Tracked::Life* life) : target_(target), life_(life) {
        if (life_) ++life_->holders;
    }

    T* target_ = nullptr;
    Tracked::Life* life_ = nullptr;
};

}  // namespace orvane
