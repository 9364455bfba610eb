/// The files that are delivered with the game: streaming/<the stored "GameId">/ among the content.
#pragma once

#include <optional>
#include <string>

#include "platform/world/component.h"

namespace orvane::game {

/// Stores its id as "GameId".
class GameId final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Awake() override;

    std::string gameid;
};

/// Logs "filenotfound" and gives nothing when the file is missing, or the id would lead out of the streaming folder.
std::optional<std::string> ReadStreamingFile(std::string_view name);

/// Puts a picture on the object's `UiImage`, which is switched off when there is no such picture.
void ShowStreamingPicture(std::string_view name, const SceneObject& object);

}  // namespace orvane::game
