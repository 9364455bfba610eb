#pragma once

#include <memory>
#include <string>

#include "platform/data/enum_names.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace orvane {

class Fields;
class Texture;

enum class BlendMode {
    Opaque,
    Cutout,       ///< Pixels less than half opaque are left out.
    Transparent,  ///< Blended by alpha; casts no shadow.
    Additive,     ///< Adds its light; casts no shadow.
};
ORVANE_ENUM_NAMES(BlendMode, Opaque, Cutout, Transparent, Additive)

/// How a surface looks. A change shows in the next frame on everything that shares the material.
struct Material {
    std::string name;
    Color color = kWhite;
    std::shared_ptr<Texture> mainTexture;
    /// The texture is read at `uv * tiling + offset`.
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    /// Light of its own, added to what falls on it.
    Color emission = kBlack;
    /// 0..1: how much of the sky and the sun the surface mirrors.
    float gloss = 0;
    bool unlit = false;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    /// Thins out where it stands between a camera and its subject, as leaves should.
    bool seeThrough = false;

    void ListFields(Fields& fields);
};

/// A new opaque material of one colour.
std::shared_ptr<Material> MakeMaterial(Color color);

/// The plain white material that stands in for a missing one.
const std::shared_ptr<Material>& DefaultMaterial();

}  // namespace orvane
