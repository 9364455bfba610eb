/*
 * Renders still things from straight above into a square grid of heights, blurs it by 2 and by 8
 * metres, and puts both results into one two-channel texture. Update sets the layers, the covered
 * box and the side before it calls DrawHeights, which reads them. The broader blur also stays in
 * main memory for HeightAbove. A side of zero means that there is no map, and Apply and
 * HeightAbove check for it.
 */
#include "platform/render/gl/skyline_map.h"

#include "platform/render/gl/depth_reader.h"
#include "platform/world/parallel.h"

namespace orvane::gl {

namespace {

constexpr int kLargestSide = 1024;
constexpr float kFinestTexel = 0.6f;
/// Narrower things would be lost in the blur.
constexpr float kLeastTexels = 2;
constexpr std::array kBlurMetres{2.0f, 8.0f};

/// Averages each cell with `radius` cells on either side, along `lanes` lines that lie next to each other in memory.
/// `stride` leads from one cell of a line to the next.
void BlurLines(const float* from, float* to, int length, int stride, int lanes, int radius) {
    const auto cells = [&](int position) { return from + std::clamp(position, 0, length - 1) * stride; };
    std::vector<float> sums(lanes);
    for (int position = -radius; position <= radius; ++position)
        for (int lane = 0; lane < lanes; ++lane) sums[lane] += cells(position)[lane];
    const float share = 1 / static_cast<float>(2 * radius + 1);
    // The running sum makes the cost per cell independent of the radius. With radius 1, the cells
    // 3, 6, 9 start at 3 + 3 + 6 = 12, then reach 18 and 24, which gives 4, 6, 8. `from` and `to`
    // must not overlap, since cells are read again when they leave the sum.
    for (int position = 0; position < length; ++position) {
        const float* entering = cells(position + radius + 1);
        const float* leaving = cells(position - radius);
        for (int lane = 0; lane < lanes; ++lane) {
            to[position * stride + lane] = sums[lane] * share;
            sums[lane] += entering[lane] - leaving[lane];
        }
    }
}

/// Two box blurs each way come close to a Gaussian.
std::vector<float> Blurred(std::vector<float> grid, int side, float radius) {
    // At 0.6 metres to the texel, 2 and 8 metres become 3 and 13 cells. Without the minimum, a map
    // over 2048 metres wide would lose its finer blur.
    const int cells = std::max(static_cast<int>(radius), 1);
    std::vector<float> between(grid.size());
    for (int pass = 0; pass < 2; ++pass) {
        BlurLines(grid.data(), between.data(), side, side, side, cells);
        for (int row = 0; row < side; ++row) BlurLines(&between[row * side], &grid[row * side], side, 1, 1, cells);
    }
    return grid;
}

void UploadSkyline(const TextureName& texture, int side, const Vec2* heights) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, side, side, 0, GL_RG, GL_FLOAT, heights);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace

SkylineMap::SkylineMap() {
    // A single texel at height zero gives shaders something to sample until a map is drawn.
    const Vec2 flat(0);
    UploadSkyline(texture_, 1, &flat);
}

void SkylineMap::Update(DrawScene& scene, Painter& painter, LayerMask layers) {
    if (scene.StillBounds().IsEmpty()) {
        side_ = 0;
        return;
    }
    if (side_ > 0 && layers == layers_ && !scene.HasChangedMuchSince(stillChange_)) return;
    layers_ = layers;
    stillChange_ = scene.StillChange();
    // The extra 2 metres keep the size above zero even for flat things, as later steps divide by
    // it.
    covered_ = Bounds::Around(scene.StillBounds().Center(), scene.StillBounds().Size() + 2.0f);
    const float metres = std::max(covered_.Size().x, covered_.Size().z);
    side_ = static_cast<int>(std::min(metres / kFinestTexel, float{kLargestSide}));

    const std::vector<float> heights = DrawHeights(scene, painter);
    const float texelsPerMetre = static_cast<float>(side_) / metres;
    std::array<std::vector<float>, kBlurMetres.size()> blurred;
    ParallelFor(blurred.size(),
                [&](std::size_t i) { blurred[i] = Blurred(heights, side_, kBlurMetres[i] * texelsPerMetre); });
    std::vector<Vec2> both(heights.size());
    for (std::size_t i = 0; i < both.size(); ++i) both[i] = {blurred[0][i], blurred[1][i]};
    broadHeights_ = std::move(blurred[1]);
    UploadSkyline(texture_, side_, both.data());
}

std::vector<float> SkylineMap::DrawHeights(DrawScene& scene, Painter& painter) const {
    const Vec3 size = covered_.Size();
    const Vec3 middle = covered_.Center();
    // Transposed so that it can be written row by row. Height becomes a depth from 0 to 1: with
    // the bottom at -2 and a size of 40, a roof at 18 gets 20 / 40 = 0.5, which the loop below
    // turns back into 20 metres.
    const Mat4 fromAbove =
        glm::transpose(Mat4(Vec4(1, 0, 0, -middle.x) * (2 / size.x), Vec4(0, 0, 1, -middle.z) * (2 / size.z),
                            Vec4(0, 1, 0, -covered_.min.y) / size.y, Vec4(0, 0, 0, 1)));
    const std::vector<DrawList::Call> calls =
        scene.Collect({.frustum = Frustum(fromAbove),
                       .layers = layers_,
                       .subjects = CullView::Subjects::Still,
                       .leastSize = kLeastTexels * size.x / static_cast<float>(side_)});
    std::vector<float> heights = DepthReader().Read(calls, fromAbove, {side_, side_}, painter);
    for (float& height : heights) height *= size.y;
    return heights;
}

void SkylineMap::Apply(ViewUniforms& view) const {
    BindToUnit(kSkylineUnit, texture_);
    if (side_ == 0) return;
    view.skylineOrigin = {covered_.min - Vec3(view.eye), 1};
    view.skylineScale = {1.0f / covered_.Size(), 0};
}

float SkylineMap::HeightAbove(Vec3 point) const {
    // A point that is not finite has no valid cell. Others outside the box take the nearest cell
    // at the edge.
    if (side_ == 0 || !IsFinite(point)) return 0;
    const Vec2 share = glm::clamp(XZ(point - covered_.min) / XZ(covered_.Size()), 0.0f, 1.0f);
    const glm::ivec2 cell(share * static_cast<float>(side_ - 1));
    return point.y - covered_.min.y - broadHeights_[cell.y * side_ + cell.x];
}

}  // namespace orvane::gl
