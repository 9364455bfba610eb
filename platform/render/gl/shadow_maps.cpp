/*
 * Draws depth maps of the casters as seen along the sunlight and tells the shaders how to look
 * points up in them. Update derives the sun's space from its rotation, brings the wide map and
 * then the close one up to date, and Apply hands over their placement. A map's reach is also its
 * state: at zero it has nothing to show and must be drawn anew before use. Place has to come
 * before CastersIn and Draw, since both use the projection it sets.
 */
#include "platform/render/gl/shadow_maps.h"

namespace orvane::gl {

namespace {

constexpr int kCloseSide = 1536;
constexpr int kWideSide = 3072;
/// The close map reaches this far from the ground, and farther from the air.
constexpr float kStreetReach = 56;
constexpr float kWideReach = 1500;
/// Room in a map's depth for things that move after it was placed, in metres.
constexpr float kDepthMargin = 150;

float ReachOf(const Bounds& box) {
    return std::max(box.Extents().x, box.Extents().y);
}

// The scissor goes with the viewport because a clear ignores the viewport and would wipe the
// neighbouring map too.
void SelectSquare(int left, int side) {
    glViewport(left, 0, side, side);
    glScissor(left, 0, side, side);
}

}  // namespace

Mat4 ShadowMaps::Cascade::Projection() const {
    // Depth runs backwards: `nearest` gives 1 and `farthest` gives 0. Between 0 and 200, a caster
    // at 50 gets (50 - 200) / -200 = 0.75. The GL_GEQUAL comparison in DepthTarget relies on this.
    const Vec3 scale(1 / reach, 1 / reach, 1 / (nearest - farthest));
    return Compose(-Vec3(center, farthest) * scale, Quat(), scale);
}

CascadeUniforms ShadowMaps::Cascade::Uniforms() const {
    if (reach == 0) return {};
    const Vec2 atlas(kCloseSide + kWideSide, kWideSide);
    const Vec2 half = static_cast<float>(side) / 2 / atlas;
    // Turns -1 to 1 into this map's share of the atlas. For the wide map `half` is (1/3, 1/2) and
    // `left` adds 1/3, so x runs from 1/3 to 1. Depth passes unchanged.
    const Mat4 toAtlas = Compose(Vec3(half + Vec2(left, 0) / atlas, 0), Quat(), Vec3(half, 1)) * Projection();
    const float bias = 1.5f / 65535 + 0.4f * Texel() / (farthest - nearest);
    return {Vec4(toAtlas[0][0], toAtlas[1][1], toAtlas[2][2], Texel()), Vec4(Vec3(toAtlas[3]), bias),
            Vec4(center, reach - 3 * Texel(), 0)};
}

ShadowMaps::DepthTarget::DepthTarget(int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}

ShadowMaps::ShadowMaps()
    : close_{0, kCloseSide},
      wide_{kCloseSide, kWideSide},
      atlas_(kCloseSide + kWideSide, kWideSide),
      closeStill_(kCloseSide, kCloseSide) {}

void ShadowMaps::Update(DrawScene& scene, Painter& painter, const Request& request) {
    const Mat4 toSunSpace = Compose(Vec3(0), glm::conjugate(request.sun), Vec3(1));
    if (toSunSpace != toSunSpace_ || request.layers != layers_ || scene.CasterBounds().IsEmpty())
        close_.reach = wide_.reach = 0;
    toSunSpace_ = toSunSpace;
    layers_ = request.layers;
    if (scene.CasterBounds().IsEmpty()) return;

    glEnable(GL_SCISSOR_TEST);
    // The wide map goes first because UpdateClose compares its own reach with the wide one.
    UpdateWide(scene, painter, request.viewpoint.position);
    UpdateClose(scene, painter, request);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMaps::Place(Cascade& cascade, Vec2 center, float reach, const DrawScene& scene) const {
    Bounds all = scene.CasterBounds();
    all.Encapsulate(scene.StillBounds());
    all = all.Transformed(toSunSpace_);
    // Texel() depends on the reach, so this must precede the rounding. In the close map a reach of
    // 48 gives texels of 0.0625 metres, and a center at 10.05 moves to 10.0625.
    cascade.reach = reach;
    // On whole texels, the edges of shadows stay where they were.
    cascade.center = glm::round(center / cascade.Texel()) * cascade.Texel();
    cascade.nearest = all.min.z - kDepthMargin;
    cascade.farthest = all.max.z + kDepthMargin;
    cascade.stillChange = scene.StillChange();
}

std::vector<DrawList::Call> ShadowMaps::CastersIn(const Cascade& cascade, DrawScene& scene,
                                                  CullView::Subjects subjects) const {
    return scene.Collect({.frustum = Frustum(cascade.Projection() * toSunSpace_),
                          .layers = layers_,
                          .subjects = subjects,
                          .leastSize = 1.5f * cascade.Texel()});
}

void ShadowMaps::Draw(const Cascade& cascade, std::span<const DrawList::Call> casters, Painter& painter) const {
    painter.SetView({.toClip = cascade.Projection() * toSunSpace_});
    painter.DrawMeshes(casters, Painter::Output::DepthOnly);
}

void ShadowMaps::UpdateWide(DrawScene& scene, Painter& painter, Vec3 eye) {
    if (scene.StillBounds().IsEmpty()) {
        wide_.reach = 0;
        return;
    }
    // It covers all still things if it can, else those round the eye.
    const Bounds still = scene.StillBounds().Transformed(toSunSpace_);
    // If still things extend 2000 by 800 metres from their middle, the reach is 1500 and the slack
    // (500, 0): the map follows the eye up to 500 metres along x and not at all along y.
    const float reach = std::min(ReachOf(still) + 1, kWideReach);
    const Vec2 slack = glm::max(Vec2(still.Extents()) - reach, Vec2(0));
    const Vec2 middle(still.Center());
    const Vec2 center = glm::clamp(Vec2(TransformPoint(toSunSpace_, eye)), middle - slack, middle + slack);
    if (wide_.reach > 0 && !scene.HasChangedMuchSince(wide_.stillChange) &&
        glm::distance(center, wide_.center) < reach / 3)
        return;

    Place(wide_, center, reach, scene);
    glBindFramebuffer(GL_FRAMEBUFFER, atlas_.framebuffer.Id());
    SelectSquare(wide_.left, wide_.side);
    Painter::Clear(std::nullopt);
    Draw(wide_, CastersIn(wide_, scene, CullView::Subjects::StillCasters), painter);
}

// A small scene gets the whole map. The reach changes in steps, so that the map is seldom placed anew.
float ShadowMaps::CloseReach(const Bounds& casters, float altitude) const {
    // Casters that extend 20 metres get a reach of 34; large scenes get 56 near the ground and 200
    // at an altitude of 100. The factor 1.5 outweighs the tolerance of 1.3 below, so a reach kept
    // for a small scene still exceeds its casters.
    const float wanted = std::min(1.5f * ReachOf(casters) + 4, std::max(kStreetReach, 2 * altitude));
    const bool good = close_.reach > wanted / 1.3f && close_.reach < wanted * 1.3f;
    return good ? close_.reach : wanted;
}

void ShadowMaps::UpdateClose(DrawScene& scene, Painter& painter, const Request& request) {
    const Bounds casters = scene.CasterBounds().Transformed(toSunSpace_);
    const float reach = CloseReach(casters, request.altitude);
    const Vec3 ahead = request.viewpoint.position + request.viewpoint.rotation * kForward * (reach / 2) +
                       kDown * std::max(request.altitude / 2, 0.0f);
    const Vec2 center(reach > ReachOf(casters) ? casters.Center() : TransformPoint(toSunSpace_, ahead));
    // At a third of the wide reach, a close texel is already two thirds the size of a wide one, so
    // the close map adds little. Without it, moving casters are in neither map.
    if (reach > 2 * kStreetReach && reach > wide_.reach / 3 && wide_.reach > 0) {
        close_.reach = 0;
        return;
    }

    // One selection serves both framebuffers below, because the close map starts at the atlas's
    // left edge and has the same size in `closeStill_`.
    SelectSquare(close_.left, close_.side);
    if (reach != close_.reach || scene.StillChange() != close_.stillChange ||
        glm::distance(center, close_.center) > reach / 4 || casters.min.z < close_.nearest) {
        Place(close_, center, reach, scene);
        glBindFramebuffer(GL_FRAMEBUFFER, closeStill_.framebuffer.Id());
        Painter::Clear(std::nullopt);
        Draw(close_, CastersIn(close_, scene, CullView::Subjects::StillCasters), painter);
        atlasHasStillOnly_ = false;
    }
    const std::vector<DrawList::Call> moving = CastersIn(close_, scene, CullView::Subjects::MovingCasters);
    glBindFramebuffer(GL_FRAMEBUFFER, atlas_.framebuffer.Id());
    // The copy wipes out the moving casters of the last frame. Once none are left it runs one more
    // time, then rests until `closeStill_` is redrawn or moving casters have been drawn again.
    if (!std::exchange(atlasHasStillOnly_, moving.empty())) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, closeStill_.framebuffer.Id());
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, kCloseSide, kCloseSide, 0, 0, kCloseSide, kCloseSide, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glEnable(GL_SCISSOR_TEST);
    }
    Draw(close_, moving, painter);
}

void ShadowMaps::Apply(ViewUniforms& view, bool shown) const {
    BindToUnit(kShadowUnit, atlas_.texture);
    if (!shown) return;
    view.toSunSpace = toSunSpace_ * Compose(Vec3(view.eye), Quat(), Vec3(1));
    view.closeShadows = close_.Uniforms();
    view.wideShadows = wide_.Uniforms();
}

}  // namespace orvane::gl
