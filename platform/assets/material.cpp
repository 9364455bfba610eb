/*
 * Ties each material field to its name in data and creates materials. `MakeMaterial` returns a new
 * object on each call, while `DefaultMaterial` hands out one held by a service, so changing that
 * one affects everything that uses it.
 */
#include "platform/assets/material.h"

#include "platform/assets/texture.h"
#include "platform/data/fields.h"
#include "platform/world/service.h"

namespace orvane {

namespace {

struct SharedDefaultMaterial {
    std::shared_ptr<Material> material = std::make_shared<Material>(Material{.name = "Default"});
};

}  // namespace

void Material::ListFields(Fields& fields) {
    fields("name", name);
    fields("color", color);
    fields("mainTexture", mainTexture);
    fields("tiling", tiling);
    fields("offset", offset);
    fields("emission", emission);
    fields("gloss", gloss);
    fields("unlit", unlit);
    fields("blend", blend);
    fields("doubleSided", doubleSided);
    fields("seeThrough", seeThrough);
}

std::shared_ptr<Material> MakeMaterial(Color color) {
    return std::make_shared<Material>(Material{.color = color});
}

const std::shared_ptr<Material>& DefaultMaterial() {
    // A reference to the service's own pointer; copy it to share ownership.
    return Service<SharedDefaultMaterial>().material;
}

}  // namespace orvane
