/// Tools that work on a subtree of the scene.
#pragma once

#include "platform/math/bounds.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

namespace TransformExtensions {

/// Puts the object and all its descendants on a layer.
void SetLayer(SceneObject& object, int layer);

}  // namespace TransformExtensions

namespace MiscTools {

/// Last child first; each keeps its world pose.
void MoveChildren(SceneObject& source, SceneObject& target);

inline void SetLayers(SceneObject& root, int layer) {
    TransformExtensions::SetLayer(root, layer);
}

/// Sets the flag of each object of the subtree that is active in the scene, so it can only switch off.
/// Gives how many changed.
int ActivateSceneObject(SceneObject& object, bool activateOn);

/// Around the subtree's active renderers, each taken to be centred on its object. It logs the result.
Bounds GetSceneObjectBounds(const SceneObject& object);
/// The height of that box.
float GetSceneObjectHeight(const SceneObject& object);
/// The height of the first renderer alone; -1, with a warning, when there is none.
float GetSceneObjectHeight_old(const SceneObject& object);

}  // namespace MiscTools

}  // namespace orvane::engine
