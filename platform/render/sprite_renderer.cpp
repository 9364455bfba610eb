/*
 * Puts a sprite renderer on the active list while it is enabled, and takes it off when it is
 * disabled.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/active_list.h"

namespace orvane {

void SpriteRenderer::OnEnable() {
    ActiveList<SpriteRenderer>::Add(*this);
}

void SpriteRenderer::OnDisable() {
    ActiveList<SpriteRenderer>::Remove(*this);
}

}  // namespace orvane
