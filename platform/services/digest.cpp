/*
 * Computes digests with OpenSSL and writes them as hexadecimal text. The device id goes through
 * the same helper as the checksum, with another algorithm and a prefixed machine identity as its
 * input.
 */
#include "platform/services/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include "platform/storage/files.h"

namespace orvane {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr) != 1)
        throw std::runtime_error("this system does not offer the digest");
    // Two digits for each byte, with a leading zero: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

std::string MachineIdentity() {
    if (std::string id = ReadFile("/etc/machine-id").value_or(""); !id.empty()) return id;
    // The host name stands in when the machine id is missing or empty. The last byte stays zero,
    // so a truncated name still ends.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

std::string DeviceId() {
    // SHA-256 gives 64 digits, of which the first half is kept.
    return HexDigest(EVP_sha256(), "orvane:" + MachineIdentity()).substr(0, 32);
}

}  // namespace orvane
