/*
 * Draws calls with their depth split over red and green, then joins the two again on the CPU.
 */
#include "platform/render/gl/depth_reader.h"

namespace orvane::gl {

std::vector<float> DepthReader::Read(std::span<const DrawList::Call> calls, const Mat4& worldToClip, glm::ivec2 size,
                                     Painter& painter) {
    if (!target_ || target_->Size() != size) target_.emplace(size, Quality::Fast);
    target_->Picture().Bind();
    // A scissor left by an earlier shot would cut both the clear and the drawing.
    glDisable(GL_SCISSOR_TEST);
    Painter::Clear(kBlack);
    painter.SetView({.toClip = worldToClip});
    painter.DrawMeshes(calls, Painter::Output::DepthAsColor);

    const Image digits = target_->Picture().Read();
    std::vector<float> depths;
    depths.reserve(digits.Pixels().size());
    // Red counts 255ths and green 255ths of those: 127 and 128 give 32513 / 65025, about 0.5.
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x)
            depths.push_back(static_cast<float>(digits.At(x, y).r * 255 + digits.At(x, y).g) / (255 * 255));
    return depths;
}

}  // namespace orvane::gl
