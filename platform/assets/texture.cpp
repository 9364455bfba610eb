/*
 * Holds pixels that come from a content file, from bytes or from code. A texture from a file keeps
 * a Texture::File that decodes on first use, and GetImage reads from it until an edit moves the
 * pixels into `image_`. Edits raise the revision.
 */
#include "platform/assets/texture.h"

#include <algorithm>
#include <mutex>

#include "platform/data/content_folders.h"
#include "platform/data/data_node.h"
#include "platform/storage/files.h"

namespace orvane {

class Texture::File {
public:
    explicit File(std::filesystem::path path) : path_(std::move(path)) {}

    /// Safe on any thread.
    const Image& Pixels() {
        // An unreadable file is decoded as empty bytes. A failed decoding isn't tried again:
        // `image_` stays empty and each later call throws as well.
        std::call_once(read_, [this] { image_ = DecodeImage(ReadFile(path_).value_or("")); });
        if (!image_) throw SettingsError(path_.string() + ": not a PNG or JPEG image that can be read");
        return *image_;
    }

private:
    std::filesystem::path path_;
    std::once_flag read_;
    std::optional<Image> image_;
};

std::shared_ptr<Texture> Texture::LoadAsset(std::string_view path) {
    std::optional<std::filesystem::path> file = FindContentFile(path, ".png");
    if (!file) file = FindContentFile(path, ".jpg");
    if (!file) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->file_ = std::make_shared<File>(*file);
    texture->name = file->stem().string();
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
    std::optional<Image> image = DecodeImage(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

const Image& Texture::GetImage() const {
    return file_ ? file_->Pixels() : image_;
}

void Texture::SetImage(Image image) {
    // `image` was passed by value, so it outlives the file that it may have been copied from.
    file_.reset();
    image_ = std::move(image);
    ++revision_;
}

Color Texture::GetPixel(int x, int y) const {
    const Image& image = GetImage();
    if (image.IsEmpty()) return kClear;
    const auto inside = [&](int position, int size) {
        // The remainder of a negative number is negative in C++, hence the second step: with a
        // size of 4, -1 becomes -1 + 4 = 3.
        return wrap == TextureWrap::Clamp ? std::clamp(position, 0, size - 1) : (position % size + size) % size;
    };
    return ToColor(image.At(inside(x, image.Width()), image.Height() - 1 - inside(y, image.Height())));
}

Color Texture::GetPixelBilinear(Vec2 uv) const {
    if (!IsFinite(uv)) return kClear;
    uv = wrap == TextureWrap::Clamp ? glm::clamp(uv, 0.0f, 1.0f) : glm::fract(uv);
    // Pixel centres lie at halves. With a width of 4, u = 0.5 gives 1.5, an even blend of pixels 1
    // and 2.
    const Vec2 position = uv * Vec2(Width(), Height()) - 0.5f;
    const glm::ivec2 corner(glm::floor(position));
    const Vec2 blend = glm::fract(position);
    const auto row = [&](int y) { return Lerp(GetPixel(corner.x, y), GetPixel(corner.x + 1, y), blend.x); };
    return Lerp(row(corner.y), row(corner.y + 1), blend.y);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    if (file_) SetImage(file_->Pixels());
    // Image rows run from the top down, while y counts from the bottom.
    image_.At(x, Height() - 1 - y) = ToColor32(color);
    ++revision_;
}

}  // namespace orvane
