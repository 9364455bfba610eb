#pragma once

#include <deque>
#include <unordered_map>

#include "platform/world/scene_object.h"
#include "platform/world/service.h"

namespace orvane::engine {

/// Keeps copies of templates that are no longer needed, inactive, and hands them out again before it makes new ones.
class AssetPoolManager {
public:
    /// The most copies of one template that wait.
    static constexpr std::size_t MAX_POOL_SIZE = 1000;
    /// The most objects that the pool ever accepts.
    static constexpr int TOTAL_MAX_POOLED = 10000;

    AssetPoolManager();
    static AssetPoolManager& Instance() { return Service<AssetPoolManager>(); }

    /// A used copy stays under "PooledAssets", as it was left, until the caller moves it.
    SceneObject& Instantiate(const SceneObject& original);
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation);

    /// Takes back the active copies in the subtree and destroys the rest. A root that is itself a copy is taken back.
    void Destroy(SceneObject& root);
    /// False when the pool is full.
    bool Pool(SceneObject& object, int templateId);

private:
    /// The parent of the waiting copies, made anew after a scene load.
    SceneObject& Shelter();
    SceneObject* TakeWaiting(int templateId);

    Ref<SceneObject> poolParent_;
    int totalPooled_ = 0;
    std::unordered_map<int, std::deque<Ref<SceneObject>>> waiting_;  ///< By the template's id, oldest first.
    std::unordered_map<int, int> handedOut_;                         ///< From a copy's id to its template's.
};

}  // namespace orvane::engine
