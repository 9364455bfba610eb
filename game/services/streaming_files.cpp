/*
 * Finds content files in a folder chosen by the stored game id, and gives them out as bytes or as
 * a picture. The id reaches the lookup only through the settings store, so a GameId must have
 * awoken, now or in an earlier run whose settings were kept, before a file is asked for.
 */
#include "game/services/streaming_files.h"

#include "game/level/settings_keys.h"
#include "platform/assets/texture.h"
#include "platform/data/fields.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics.h"
#include "platform/world/log.h"

namespace orvane::game {
namespace {

std::optional<std::filesystem::path> FindStreamingFile(std::string_view name) {
    const std::string id = Settings().GetText(keys::kGameId);
    const std::filesystem::path inside = (std::filesystem::path(id) / name).lexically_normal();
    // Normalising first moves every ".." that climbs out to the front, so one look at the first
    // part is enough: id "a/../.." with name "b" becomes "../b" and is refused.
    if (id.find('\0') != std::string::npos || inside.is_absolute() || *inside.begin() == "..") return std::nullopt;
    return FindContentFile(("streaming" / inside).string());
}

}  // namespace

void GameId::ListFields(Fields& fields) {
    fields("gameid", gameid);
}

void GameId::Awake() {
    Settings().SetText(keys::kGameId, gameid);
}

std::optional<std::string> ReadStreamingFile(std::string_view name) {
    const std::optional<std::filesystem::path> file = FindStreamingFile(name);
    std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) LogWarning("filenotfound");
    return bytes;
}

void ShowStreamingPicture(std::string_view name, const SceneObject& object) {
    auto& image = object.RequireComponent<UiImage>();
    const std::optional<std::string> bytes = ReadStreamingFile(name);
    image.texture = bytes ? Texture::FromBytes(*bytes) : nullptr;
    // A missing file has already been logged by ReadStreamingFile, so the warning below is left
    // for bytes that gave no texture.
    if (image.texture)
        image.texture->wrap = TextureWrap::Clamp;
    else if (bytes)
        LogWarning("filenotfound");
    image.SetEnabled(image.texture != nullptr);
}

}  // namespace orvane::game
