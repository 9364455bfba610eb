// Fills the game's streaming folder: the privacy text, enciphered with the build's pass phrase, and pictures as JPEG.
#include <span>
#include <stdexcept>

#include "game/services/game_utils.h"
#include "game/services/string_cipher.h"
#include "platform/assets/image.h"
#include "platform/storage/files.h"
#include "platform/world/log.h"

namespace orvane::game {
namespace {

std::string ReadSource(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    // A missing text or picture ends the run here, with the file's name in the message.
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void MakeStreamingFiles(std::span<char*> arguments) {
    // The program's name is already gone, so the folder is 0, the text 1, and pictures, if any,
    // start at 2.
    if (arguments.size() < 2) throw std::runtime_error("usage: orvane_streaming_files FOLDER TEXT [PICTURE...]");
    const std::filesystem::path folder = arguments[0];
    WriteFile(folder / "UserContent.txt",
              StringCipher::Encrypt(ReadSource(arguments[1]), AGameUtils::Cipher_Passwords));

    // Only the file name is kept: a/b.png becomes b.jpg in the folder. Pictures that differ just
    // in directory or extension therefore share one output path.
    for (const std::filesystem::path picture : arguments.subspan(2)) {
        const std::optional<Image> image = DecodeImage(ReadSource(picture));
        if (!image) throw std::runtime_error(picture.string() + " is not a picture");
        WriteFile(folder / picture.filename().replace_extension(".jpg"), EncodeJpeg(*image));
    }
}

}  // namespace
}  // namespace orvane::game

int main(int argc, char** argv) {
    try {
        // Files written before a failure stay in the folder; the exit code 1 tells the caller that
        // the set is incomplete.
        orvane::game::MakeStreamingFiles(std::span(argv, argc).subspan(1));
        return 0;
    } catch (const std::exception& error) {
        orvane::Log(orvane::LogLevel::Error, error.what());
        return 1;
    }
}
