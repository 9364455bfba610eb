/*
 * Holds what an object is drawn with and reports changes to the `RendererList`. Enabling takes a
 * slot there and disabling gives it back. Setters mark the slot restyled, while moves and object
 * changes only mark it changed.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/data/fields.h"
#include "platform/render/renderer_list.h"
#include "platform/world/service.h"

namespace orvane {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    MarkRestyled();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.emplace_back();
    materials_.front() = std::move(material);
    MarkRestyled();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    MarkRestyled();
}

Material& MeshRenderer::OwnMaterial(int slot) {
    // New slots up to this one hold null. A negative slot passes this test and makes `at` throw.
    if (slot >= std::ssize(materials_)) materials_.resize(slot + 1);
    std::shared_ptr<Material>& material = materials_.at(slot);
    // The count is 0 for an empty slot and above 1 for a shared material; both get a new copy, of
    // the default or of the shared one. A material held here alone is returned as it is.
    if (material.use_count() != 1) {
        material = std::make_shared<Material>(material ? *material : *DefaultMaterial());
        MarkRestyled();
    }
    return *material;
}

void MeshRenderer::SetTint(Color tint) {
    tint_ = tint;
    MarkRestyled();
}

void MeshRenderer::SetCastsShadows(bool casts) {
    castShadows_ = casts;
    MarkRestyled();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_ || mesh_->VertexCount() == 0) return Bounds::Around(Object().Position(), Vec3(0));
    return mesh_->GetBounds().Transformed(Object().LocalToWorld());
}

void MeshRenderer::ListFields(Fields& fields) {
    fields("mesh", mesh_);
    fields("materials", materials_);
    fields("tint", tint_);
    fields("castShadows", castShadows_);
}

void MeshRenderer::OnEnable() {
    Service<RendererList>().Add(*this);
}

void MeshRenderer::OnDisable() {
    Service<RendererList>().Remove(*this);
}

void MeshRenderer::OnMoved() {
    // Without a slot there is nothing to mark; `Add` marks the slot when the renderer is enabled.
    if (slot_ >= 0) Service<RendererList>().MarkChanged(slot_);
}

void MeshRenderer::OnObjectChanged() {
    OnMoved();
}

void MeshRenderer::MarkRestyled() {
    if (slot_ >= 0) Service<RendererList>().MarkRestyled(slot_);
}

SceneObject& CreatePrimitive(PrimitiveType type, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(std::string(EnumName(type)), parent);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(PrimitiveMesh(type));
    renderer.SetMaterial(DefaultMaterial());
    return object;
}

}  // namespace orvane
