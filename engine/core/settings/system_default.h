#pragma once

#include <fmt/core.h>

#include "engine/core/run/messages.h"
#include "platform/data/fields.h"

namespace orvane::engine {

/// One of the assets that ship with the engine. Null, with an error message, when it is missing.
template <class Asset>
std::shared_ptr<Asset> FindSystemDefault(std::string_view path) {
    std::shared_ptr<Asset> asset = FindResource<Asset>(path);
    if (!asset) PrintMessage(fmt::format("Missing resource file '{}'!", path), ConsoleMessageType::Error);
    return asset;
}

}  // namespace orvane::engine
