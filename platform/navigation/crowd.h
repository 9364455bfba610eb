#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <recastnavigation/DetourCrowd.h>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/surface.h"

namespace orvane::navigation {

/// Holds the navigation mesh and moves the enabled agents over it. A service.
class Crowd : public Tracked {
public:
    Crowd();

    /// May be null.
    const Surface* GetSurface() const { return surface_.get(); }
    void SetSurface(std::unique_ptr<Surface> surface);

    void Add(NavAgent& agent) { members_.push_back({&agent}); }
    void Remove(NavAgent& agent);

private:
    struct Member {
        NavAgent* agent;
        /// Among Detour's agents; -1 while it is off the mesh.
        int slot = -1;
        /// Where the object was left, to tell when something else has moved it.
        Vec3 leftAt{0};
        /// The destination that the path was planned for.
        std::optional<Vec3> plannedFor;
        bool resting = true;
    };

    void Update();
    void Join(Member& member);
    void Leave(Member& member);
    void Steer(Member& member);
    void SkirtBoxes(Member& member);
    void MoveObject(Member& member);

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<dtCrowd> detour_;
    std::vector<Member> members_;
};

}  // namespace orvane::navigation
