#pragma once

#include <memory>
#include <vector>

#include "platform/assets/material.h"
#include "platform/assets/mesh.h"
#include "platform/assets/primitives.h"
#include "platform/world/scene_object.h"

namespace orvane {

/// Draws a mesh at its object's pose. Material i draws sub-mesh i; materials beyond the sub-meshes draw the last one
/// again, on top; a sub-mesh without a material gets the default. Edits to the mesh or a material show by themselves.
class MeshRenderer final : public Component {
public:
    /// May be null.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// The first material; null when there is none.
    std::shared_ptr<Material> GetMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    /// Replaces the first material and keeps the others.
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The material of a slot, first copied if anything else holds it, so that a change shows on this object alone.
    Material& OwnMaterial(int slot = 0);

    /// Multiplies the colours of all its materials. Cheaper than a material for each object.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);

    bool CastsShadows() const { return castShadows_; }
    void SetCastsShadows(bool casts);

    /// Around the mesh in world space; a point at the object without one.
    Bounds WorldBounds() const;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnObjectChanged() override;

private:
    friend class RendererList;

    void MarkRestyled();

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    Color tint_ = kWhite;
    bool castShadows_ = true;
    int slot_ = -1;  ///< In the `RendererList`, while enabled.
};

/// A new object, named after the shape, with a renderer of it in the default material. It has no collider.
SceneObject& CreatePrimitive(PrimitiveType type, SceneObject* parent = nullptr);

}  // namespace orvane
