/*
 * Frees the shared life record when its last holder, target or handle, lets go.
 */
#include "platform/world/ref.h"

namespace orvane {

void Tracked::Release(Life* life) noexcept {
    if (--life->holders == 0) delete life;
}

}  // namespace orvane
