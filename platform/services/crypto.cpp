/*
 * Wraps mcrypt for Rijndael and OpenSSL for random bytes, key derivation and Base64. Strings serve
 * as byte buffers, and each length passes one check before it is narrowed to the libraries' int.
 * Both cipher directions run through the same routine and differ only in the mcrypt function they
 * hand it.
 */
#include "platform/services/crypto.h"

#include <climits>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include <mcrypt.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace orvane {
namespace {

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* AsWritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Both libraries count in `int`, and Base64 grows what it is given.
int CheckedLength(std::string_view bytes) {
    // Half of the range leaves room for the growth: 1,073,741,823 bytes encode to 1,431,655,764
    // characters, which an int still holds.
    if (bytes.size() > INT_MAX / 2) throw std::invalid_argument("the data is too long");
    return static_cast<int>(bytes.size());
}

void RunRijndael(int (*direction)(MCRYPT, void*, int), std::string& blocks, std::string& key, std::string& vector) {
    // Checked up front because mcrypt gets the vector as a bare pointer, without its length. AES
    // fixes its block at 16 bytes, so this cipher is not AES-256 and the two cannot read each
    // other's output.
    if (key.size() != kRijndaelBytes || vector.size() != kRijndaelBytes || blocks.size() % kRijndaelBytes != 0)
        throw std::invalid_argument("the cipher takes whole blocks of 32 bytes");
    const int length = CheckedLength(blocks);

    // mcrypt takes these names as pointers to writable characters, so they are arrays and not
    // literals.
    char algorithm[] = MCRYPT_RIJNDAEL_256;
    char mode[] = MCRYPT_CBC;
    const std::unique_ptr<std::remove_pointer_t<MCRYPT>, int (*)(MCRYPT)> cipher(
        mcrypt_module_open(algorithm, nullptr, mode, nullptr), mcrypt_module_close);
    if (!cipher || mcrypt_generic_init(cipher.get(), key.data(), CheckedLength(key), vector.data()) < 0)
        throw std::runtime_error("this system does not offer the cipher");
    // The status is kept until after the deinit, so that the cipher's buffers are released on
    // failure too.
    const int status = direction(cipher.get(), blocks.data(), length);
    mcrypt_generic_deinit(cipher.get());
    if (status != 0) throw std::runtime_error("the cipher failed");
}

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The string starts out as zeros, so a failure has to throw, or they would pass for random
    // bytes.
    if (RAND_bytes(AsWritableBytes(bytes), CheckedLength(bytes)) != 1)
        throw std::runtime_error("this system has no random bytes to give");
    return bytes;
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keyBytes) {
    std::string key(keyBytes, '\0');
    // The same four inputs give the same key each time. Changing any of them makes data encrypted
    // under the old key unreadable.
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), CheckedLength(passPhrase), AsBytes(salt), CheckedLength(salt),
                               iterations, CheckedLength(key), AsWritableBytes(key)) != 1)
        throw std::runtime_error("no key could be derived");
    return key;
}

// The cipher works in place on the copy, so the caller's data stays as it was.
std::string RijndaelEncrypt(std::string blocks, std::string key, std::string vector) {
    RunRijndael(mcrypt_generic, blocks, key, vector);
    return blocks;
}

// Padding that the caller added before encrypting comes back with the data, and is the caller's to
// remove.
std::string RijndaelDecrypt(std::string blocks, std::string key, std::string vector) {
    RunRijndael(mdecrypt_generic, blocks, key, vector);
    return blocks;
}

std::string EncodeBase64(std::string_view bytes) {
    // The extra byte is for the terminating zero that EVP_EncodeBlock writes but does not count.
    // Four bytes need (4 + 2) / 3 * 4 + 1 = 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(AsWritableBytes(text), AsBytes(bytes), CheckedLength(bytes)));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> decoder(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    if (!decoder) throw std::bad_alloc();
    EVP_DecodeInit(decoder.get());

    // Four characters give at most three bytes, so the text's own length is enough room.
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    // An update returns 0 when it has met the end of the data and 1 when more may follow, so only
    // a negative result is an error.
    if (EVP_DecodeUpdate(decoder.get(), AsWritableBytes(bytes), &body, AsBytes(text), CheckedLength(text)) < 0 ||
        EVP_DecodeFinal(decoder.get(), AsWritableBytes(bytes) + body, &tail) < 0)
        return std::nullopt;
    bytes.resize(body + tail);
    return bytes;
}

}  // namespace orvane
