#include "engine/core/asset_pool.h"

#include "engine/core/orvane.h"

namespace orvane::engine {

AssetPoolManager::AssetPoolManager() {
    Shelter();
}

SceneObject& AssetPoolManager::Instantiate(const SceneObject& original) {
    Shelter();
    SceneObject* copy = TakeWaiting(original.Id());
    if (!copy) copy = &orvane::Instantiate(original);
    if (!handedOut_.emplace(copy->Id(), original.Id()).second)
        throw std::logic_error("the pool was about to hand out an object twice");
    return *copy;
}

SceneObject& AssetPoolManager::Instantiate(const SceneObject& original, Vec3 position, Quat rotation) {
    SceneObject& copy = Instantiate(original);
    copy.SetPose(position, rotation);
    return copy;
}

void AssetPoolManager::Destroy(SceneObject& root) {
    bool rootSurvives = false;
    for (SceneObject* object : root.Subtree()) {
        const auto entry = handedOut_.extract(object->Id());
        if (entry && Pool(*object, entry.mapped()) && object == &root) rootSurvives = true;
    }
    if (rootSurvives) return;
    if (Orvane::Instance().IsPlatformInPlayMode())
        orvane::Destroy(root);
    else
        DestroyImmediate(root);
}

bool AssetPoolManager::Pool(SceneObject& object, int templateId) {
    if (totalPooled_ >= TOTAL_MAX_POOLED) return false;
    SceneObject& shelter = Shelter();
    std::deque<Ref<SceneObject>>& queue = waiting_[templateId];
    if (queue.size() >= MAX_POOL_SIZE) return false;

    queue.emplace_back(object);
    ++totalPooled_;
    object.SetActive(false);
    object.SetParent(&shelter);
    return true;
}

SceneObject& AssetPoolManager::Shelter() {
    if (!poolParent_) {
        // Every copy, waiting or handed out, went with the scene that held it.
        waiting_.clear();
        handedOut_.clear();
        poolParent_ = SceneObject::Create("PooledAssets");
    }
    return *poolParent_;
}

SceneObject* AssetPoolManager::TakeWaiting(int templateId) {
    const auto entry = waiting_.find(templateId);
    if (entry == waiting_.end()) return nullptr;
    for (std::deque<Ref<SceneObject>>& queue = entry->second; !queue.empty();) {
        SceneObject* copy = queue.front().Get();
        queue.pop_front();
        if (!copy) continue;
        copy->SetActive(true);
        return copy;
    }
    return nullptr;
}

}  // namespace orvane::engine
