/*
 * Takes a picture through a camera at a chosen resolution and writes it to a file when a key is
 * pressed. Start chooses the camera, and LateUpdate does the rest in order: name, picture, file,
 * sound and log message. The disable flag is both a setting and the way in which Start turns the
 * component off when the scene has no camera.
 */
#include "engine/core/inspection/screen_shooter.h"

#include <algorithm>
#include <ctime>

#include <fmt/chrono.h>

#include "engine/core/orvane.h"
#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/world/log.h"

namespace orvane::engine {

void ScreenShooter::ListFields(Fields& fields) {
    fields("resWidth", resWidth);
    fields("resHeight", resHeight);
    fields("imageFormat", imageFormat);
    fields("textureFormat", textureFormat);
    fields("disable", disable);
}

void ScreenShooter::Validate(const DataNode& node) {
    // The smaller side is tested against 1 and the larger against the maximum, which covers both
    // sides at once. Both limits are themselves allowed.
    if (std::min(resWidth, resHeight) < 1 || std::max(resWidth, resHeight) > Image::kMaxSide)
        node.Fail(fmt::format("resWidth and resHeight must be from 1 to {}", Image::kMaxSide));
}

void ScreenShooter::Start() {
    // This replaces whatever cam held before. The first camera found in the scene is taken only
    // when there is no main one.
    cam = Camera::Main();
    if (cam) return;
    if (const std::vector<Camera*> cameras = FindComponents<Camera>(); !cameras.empty()) {
        cam = cameras.front();
    } else {
        LogWarning("Screenshooter: Unable to find camera in screen!");
        disable = true;
    }
}

void ScreenShooter::LateUpdate() {
    if (disable || !cam || !Input().GetKey("K").pressed) return;
    const std::filesystem::path file = ScreenShotName();
    WriteFile(file, TakePicture());
    PlayClipAtPoint(FindResource<AudioClip>("camera_click"), Object().Position());
    LogInfo("Screenshot saved to : {0}", file.string());
}

std::string ScreenShooter::TakePicture() const {
    constexpr int kBestQuality = 100;
    Image picture = cam->RenderToImage(resWidth, resHeight);
    // The picture has an alpha channel in either format. For RGB24 it is filled with 255 to make
    // each pixel opaque, while RGBA32 keeps the alpha that was rendered.
    if (textureFormat == TextureFormat::RGB24)
        std::for_each_n(picture.Data(), picture.Pixels().size(), [](Color32& pixel) { pixel.a = 255; });
    return imageFormat == ImageFormat::png ? EncodePng(picture) : EncodeJpeg(picture, kBestQuality);
}

std::filesystem::path ScreenShooter::ScreenShotName() const {
    const Orvane* engine = FindService<Orvane>();
    std::string place = engine ? engine->Name : "unknown_area";
    // Slashes would be read as folders, so "A/B" becomes "A_B"; control characters go too. The
    // parameter is unsigned because bytes of UTF-8 letters could otherwise be negative and count
    // as less than a blank.
    std::ranges::replace_if(place, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
    // With the default settings, the name for "Lower Manhattan" starts with "orvaneshot_Lower
    // Manhattan_(2048x2048)_" and ends in ".jpg".
    return DesktopFolder() / fmt::format("orvaneshot_{}_({}x{})_{:%Y-%m-%d_%H-%M-%S}.{}", place, resWidth, resHeight,
                                         fmt::localtime(std::time(nullptr)), EnumName(imageFormat));
}

}  // namespace orvane::engine
