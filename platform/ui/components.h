#pragma once

namespace orvane {

void RegisterUiComponents();

}  // namespace orvane
