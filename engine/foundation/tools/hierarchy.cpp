#include "engine/foundation/tools/hierarchy.h"

#include "platform/world/scene_object.h"

namespace orvane::engine {

void MiscTools::MoveChildren(SceneObject& source, SceneObject& target) {
    const std::vector<SceneObject*> children = source.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->SetParent(&target);
}

void TransformExtensions::SetLayer(SceneObject& object, int layer) {
    for (SceneObject* member : object.Subtree(Inactive::Include)) member->SetLayer(layer);
}

}  // namespace orvane::engine
