/// Tools that work on a subtree of the scene.
#pragma once

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

namespace MiscTools {

/// Last child first; each keeps its world pose.
void MoveChildren(SceneObject& source, SceneObject& target);

}  // namespace MiscTools

namespace TransformExtensions {

/// Puts the object and all its descendants on a layer.
void SetLayer(SceneObject& object, int layer);

}  // namespace TransformExtensions

}  // namespace orvane::engine
