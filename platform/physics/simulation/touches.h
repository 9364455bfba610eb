/// Turns who touches whom in each step into calls of the listeners.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace orvane::physics {

struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    Vec3 point{0};
    /// From `b` to `a`.
    Vec3 normal{0};
    float speed = 0;
};

class CollisionReporter {
public:
    /// Reports those of this step's touches that are new.
    void Report(const std::vector<Touch>& touches);

private:
    std::vector<Touch> last_;
};

class TriggerReporter {
public:
    /// Looks what is inside each trigger now, and reports what has come and gone.
    void Report();

private:
    std::vector<Touch> last_;
};

}  // namespace orvane::physics
