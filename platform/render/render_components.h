#pragma once

namespace orvane {

void RegisterRenderComponents();

}  // namespace orvane
