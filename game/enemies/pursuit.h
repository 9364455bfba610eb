/// What the enemies have in common.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/world/layers.h"
#include "platform/world/ref.h"

namespace orvane {
class Animator;
class NavAgent;
class SceneObject;
}  // namespace orvane

namespace orvane::game {

/// One frame of a walker that keeps facing its target, if it has one. The animator is told its "speed" (a share of the
/// agent's top speed) and "yaw" (degrees turned since `previousHeading`, which is brought up to date).
void WalkFacing(SceneObject& walker, const SceneObject* target, const NavAgent* agent, Animator& animator,
                float& previousHeading);

/// Takes the fallen out of the chase, and out of the way of shots and of the player.
void DropOut(const SceneObject& body);

/// Lets a body fall through the ground, on the first of `ghostLayers`, and destroys it soon after.
void SinkAndRemove(SceneObject& body, LayerMask ghostLayers);

/// Takes an enemy off a list, and with it those that no longer exist.
template <class T>
void StrikeOff(std::vector<Ref<T>>& list, const T* enemy) {
    std::erase_if(list, [&](const Ref<T>& listed) { return !listed || listed == enemy; });
}

}  // namespace orvane::game
