/*
 * Draws the shots into an offscreen target, darkens and finishes the picture with filters, and
 * lays the overlay on top in the caller's framebuffer. What the shots share, namely the scene,
 * skyline, shadows and target, is brought up to date once, with the first shot's camera as the
 * guide. Each shot then collects its visible calls and draws solid meshes, sky, blended meshes and
 * sprites in that order. Several steps bind framebuffers and viewports of their own, so the code
 * binds again after them.
 */
#include "platform/render/gl/frame_renderer.h"

#include <algorithm>

#include "platform/render/active_list.h"
#include "platform/render/camera.h"

namespace orvane::gl {

namespace {

/// A piece that would cover less than a square of this side is not drawn.
constexpr float kLeastPixels = 1.3f;
/// A fast frame leaves out more, and takes larger things for blobs.
constexpr float kFastLeastPixels = 2.5f;

/// From below this height over the roofs, most of a town is hidden by the next few houses. Metres.
constexpr float kOccludedAltitude = 40;
// Metres from the eye within which things are drawn as occluders.
constexpr float kOccluderReach = 220;
// Metres added to the least size that an occluder must have.
constexpr float kLeastOccluder = 4;
constexpr int kPixelsPerOccluderCell = 4;

Viewpoint ViewpointOf(const Camera& camera) {
    return {camera.Object().Position(), camera.Object().Rotation()};
}

float AspectOf(glm::ivec2 pixels) {
    return static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
}

}  // namespace

FrameStats FrameRenderer::Draw(std::span<const Shot> shots, const OverlayList& overlay, GLuint framebuffer,
                               glm::ivec2 size, Quality quality) {
    painter_.BeginFrame(quality);
    if (!shots.empty()) DrawShots(shots, size, quality);

    glViewport(0, 0, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (shots.empty()) {
        Painter::Clear(kBlack);
    } else {
        // `target_` exists here, since `DrawShots` makes it whenever there is a shot.
        BindToUnit(kOcclusionUnit, target_->Occlusion().texture);
        painter_.DrawFilter(ProgramKind::Finish, target_->Picture().texture, Vec4(size, 0, 0));
    }
    painter_.DrawOverlay(overlay, size);
    return painter_.Stats();
}

void FrameRenderer::DrawShots(std::span<const Shot> shots, glm::ivec2 size, Quality quality) {
    scene_.Update();
    const Sun sun = FindSun();
    const Camera& first = *shots.front().camera;
    const Viewpoint viewpoint = ViewpointOf(first);
    // Comes before the shadows, which need the height over the skyline.
    skyline_.Update(scene_, painter_, first.cullingMask);
    if (sun.shadows)
        shadows_.Update(scene_, painter_,
                        {sun.rotation, first.cullingMask, viewpoint, skyline_.HeightAbove(viewpoint.position)});

    if (!target_ || target_->Size() != size || target_->GetQuality() != quality) target_.emplace(size, quality);
    target_->Bind();
    // Parts of the screen that no viewport covers stay black.
    Painter::Clear(kBlack);
    for (const Shot& shot : shots) DrawShot(shot, sun);
    glDisable(GL_SCISSOR_TEST);

    target_->Resolve();
    target_->Occlusion().Bind();
    // Depth is about the near plane's distance over a point's, so it tells how large a metre looks there.
    const float metreByDepth = first.orthographic ? 0 : first.ProjectionMatrix(1)[1][1] / 2 / first.nearClipPlane;
    // At 60 degrees and a near plane of 0.3 the factor is 1.732 / 2 / 0.3, about 2.89. A point 30
    // m away has a depth near 0.01, so a metre there spans about 0.029 of the view's height.
    painter_.DrawFilter(ProgramKind::Occlusion, target_->Depths(), Vec4(size, metreByDepth, 0));
}

void FrameRenderer::DrawShot(const Shot& shot, const Sun& sun) {
    const Camera& camera = *shot.camera;
    // Both edges are rounded, not the size, so that neighbours meet exactly: two halves of 101
    // pixels become 51 and 50.
    const glm::ivec2 corner(glm::round(shot.viewport.Min() * Vec2(target_->Size())));
    const glm::ivec2 pixels = glm::ivec2(glm::round(shot.viewport.Max() * Vec2(target_->Size()))) - corner;
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // Collected before the target is bound, because reading occluders binds another framebuffer
    // and viewport.
    const std::vector<DrawList::Call> calls = CollectVisible(camera, pixels);

    target_->Bind();
    glViewport(corner.x, corner.y, pixels.x, pixels.y);
    glScissor(corner.x, corner.y, pixels.x, pixels.y);
    // A clear ignores the viewport and heeds only the scissor, so a shot that fills part of the
    // target needs it.
    SetEnabled(GL_SCISSOR_TEST, pixels != target_->Size());
    Painter::Clear(camera.clear == CameraClear::SolidColor ? std::optional(camera.backgroundColor) : std::nullopt);

    ViewUniforms view = DescribeView(camera, AspectOf(pixels), sun);
    skyline_.Apply(view);
    shadows_.Apply(view, sun.shadows);
    painter_.SetView(view);

    // Relies on the calls coming with all solid ones ahead of the blended. The sky goes between,
    // so that it shows through blended surfaces.
    const auto blended = std::ranges::find_if(calls, [](const DrawList::Call& call) { return call.coat.IsBlended(); });
    painter_.DrawMeshes({calls.begin(), blended}, Painter::Output::Color);
    if (camera.clear == CameraClear::Sky) painter_.DrawSky();
    painter_.DrawMeshes({blended, calls.end()}, Painter::Output::Color);
    DrawSprites(camera);
}

std::vector<DrawList::Call> FrameRenderer::CollectVisible(const Camera& camera, glm::ivec2 pixels) {
    const Mat4 projection = camera.ProjectionMatrix(AspectOf(pixels));
    const Mat4 toClip = projection * camera.ViewMatrix();
    // The size that covers the least pixels at one metre, or at any distance when orthographic. At
    // 60 degrees, 1080 pixels high and fine, it is 2.6 / (1.732 * 1080), about 0.0014, so at 100 m
    // things under 14 cm are left out.
    const float least = (target_->GetQuality() == Quality::Fine ? kLeastPixels : kFastLeastPixels) * 2 /
                        (projection[1][1] * static_cast<float>(pixels.y));
    CullView view{.frustum = Frustum(toClip), .layers = camera.cullingMask, .eye = camera.Object().Position()};
    (camera.orthographic ? view.leastSize : view.leastSizePerMetre) = least;
    // A GPU draws what is hidden sooner than it hands back a picture.
    if (!software_ || skyline_.HeightAbove(view.eye) > kOccludedAltitude) return scene_.Collect(view);

    CullView closeBy = view;
    closeBy.subjects = CullView::Subjects::Occluders;
    closeBy.leastSize += kLeastOccluder;
    closeBy.farthest = kOccluderReach;
    const std::vector<DrawList::Call> walls = scene_.Collect(closeBy);
    if (walls.empty()) return scene_.Collect(view);

    // The added cell covers the remainder and keeps a tiny view from having none.
    const glm::ivec2 cells = pixels / kPixelsPerOccluderCell + 1;
    const DepthPyramid occluders(toClip, cells, occluderReader_.Read(walls, toClip, cells, painter_));
    // The view holds only a pointer, so the pyramid must outlive the call to `Collect`.
    view.occluders = &occluders;
    return scene_.Collect(view);
}

void FrameRenderer::DrawSprites(const Camera& camera) {
    const Viewpoint viewpoint = ViewpointOf(camera);
    std::vector<SpriteRenderer*> renderers = ActiveList<SpriteRenderer>::All();
    // Farthest first, so that nearer sprites blend over them. Equal distances keep their order,
    // which avoids flicker.
    std::ranges::stable_sort(renderers, {}, [&](const SpriteRenderer* renderer) {
        return -SqrLength(renderer->Object().Position() - viewpoint.position);
    });
    std::vector<SpriteBatch> batches;
    for (const SpriteRenderer* renderer : renderers)
        if (camera.cullingMask.Contains(renderer->Object().Layer())) renderer->AddSprites(viewpoint, batches);
    painter_.DrawSprites(batches);
}

}  // namespace orvane::gl
