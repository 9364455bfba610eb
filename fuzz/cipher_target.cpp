#include <algorithm>
#include <stdexcept>

#include "fuzz/sandbox.h"
#include "fuzz/target.h"
#include "game/services/string_cipher.h"
#include "platform/services/crypto.h"

namespace orvane::fuzz {
namespace {

namespace StringCipher = game::StringCipher;

constexpr std::string_view kPassPhrase = "open sesame";

std::optional<std::string> TryDecrypt(std::string_view cipherText, std::string_view passPhrase) {
    try {
        return StringCipher::Decrypt(cipherText, passPhrase);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// The input serves in turn as a cipher text, as the bytes of one, and as a plain text that is its own pass phrase.
void RunCipher(std::string_view input) {
    TryDecrypt(input, kPassPhrase);
    TryDecrypt(EncodeBase64(input), kPassPhrase);
    Require(DecodeBase64(EncodeBase64(input)) == input, "Base64 to give the bytes back");

    // A text that is not UTF-8 may be refused.
    const bool isAscii = std::ranges::all_of(input, [](unsigned char byte) { return byte < 0x80; });
    const std::optional<std::string> again = TryDecrypt(StringCipher::Encrypt(input, input), input);
    Require(again ? again == input : !isAscii, "the plain text back");
}

/// With a fixed salt and vector, so that the seeds are the same every time.
Texts CipherSeeds() {
    constexpr int kKeyIterations = 1000;
    const std::string salt(kRijndaelBytes, 's');
    std::string blocks = "Zoë's privacy";
    blocks.resize(kRijndaelBytes, static_cast<char>(kRijndaelBytes - blocks.size()));
    const std::string bytes =
        salt + salt + RijndaelEncrypt(blocks, DeriveKey(kPassPhrase, salt, kKeyIterations, kRijndaelBytes), salt);
    return {bytes, EncodeBase64(bytes), blocks};
}

}  // namespace

Target CipherTarget() {
    return {.name = "cipher", .run = RunCipher, .seeds = CipherSeeds, .words = {"=", "==", "\r\n", "AAAA", "\xF0\x9F"}};
}

}  // namespace orvane::fuzz
