#pragma once

#include <filesystem>

#include "platform/data/enum_names.h"
#include "platform/world/component.h"

namespace orvane {
class Camera;
}

namespace orvane::engine {

enum class ImageFormat { jpg = 0, png = 1 };
ORVANE_ENUM_NAMES(ImageFormat, jpg, png)

enum class TextureFormat { RGB24, RGBA32 };
ORVANE_ENUM_NAMES(TextureFormat, RGB24, RGBA32)

/// Saves a large picture of the camera's view on the user's desktop when K is pressed.
class ScreenShooter final : public Component {
public:
    /// Named after the place, the size and the time.
    std::filesystem::path ScreenShotName() const;

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Start() override;
    void LateUpdate() override;

    int resWidth = 2048;
    int resHeight = 2048;
    ImageFormat imageFormat = ImageFormat::jpg;
    TextureFormat textureFormat = TextureFormat::RGB24;
    Ref<Camera> cam;
    bool disable = false;

private:
    std::string TakePicture() const;
};

}  // namespace orvane::engine
