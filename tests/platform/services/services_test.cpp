/*
 * Checks encryption, key derivation and Base64 against known values, and checks which links and
 * mails are passed on. The crypto tests compare returned bytes, while the link tests read the log,
 * where an accepted link appears in full and a refused one leaves no opening message.
 */
#include <stdexcept>

#include "platform/services/crypto.h"
#include "platform/services/links.h"
#include "tests/support/world_test.h"

namespace orvane {
namespace {

std::string FromHex(const std::string& digits) {
    std::string bytes;
    // Takes two digits at a time, so "2b" becomes the byte 43. An odd last digit would form a byte
    // alone, and a pair that doesn't start with a hex digit makes std::stoi throw.
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), {}, 16));
    return bytes;
}

// Brian Gladman's vector for 256-bit blocks and keys. With a vector of zeros, the first block of CBC is the bare
// cipher.
TEST(Crypto, RijndaelMatchesThePublishedVector) {
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const std::string plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    const std::string cipher = FromHex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
    const std::string zeros(kRijndaelBytes, '\0');
    EXPECT_EQ(RijndaelEncrypt(plain, key, zeros), cipher);
    EXPECT_EQ(RijndaelDecrypt(cipher, key, zeros), plain);
    // CBC combines the vector and the first block by exclusive or, so swapping the two gives the
    // same cipher text.
    EXPECT_EQ(RijndaelEncrypt(zeros, key, plain), cipher) << "the vector is mixed into the first block";
    EXPECT_THROW(RijndaelDecrypt("short", key, zeros), std::invalid_argument);
}

TEST(Crypto, KeysMatchRfc6070) {
    // The 25 bytes asked for exceed the 20 that one SHA-1 block yields, so this also covers
    // joining a second, shortened block.
    EXPECT_EQ(DeriveKey("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25),
              FromHex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"));
}

TEST(Crypto, Base64MatchesRfc4648) {
    EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
    // Line breaks are skipped, even between groups.
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYg==\n"), "foob");
    EXPECT_EQ(DecodeBase64("Zm9v*mE="), std::nullopt);
    // A fifth character carries only 6 bits, too few for a byte, so the text is refused rather
    // than cut short.
    EXPECT_EQ(DecodeBase64("Zm9vY"), std::nullopt);
}

using Links = test::WorldTest;

TEST_F(Links, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                             "mailto:a@example.org", " https://example.org", "https://example.org/a b", "http://a\nb"})
        OpenLink(link);
    EXPECT_EQ(Logged("Opening the link"), 0);

    for (const char* link : {"http://example.org", "HTTPS://example.org/?a=1&b=$(c)", "market://details?id=a.b"}) {
        // The scheme may be in capitals, and the rest must reach the log unchanged, including
        // characters that a shell would interpret.
        OpenLink(link);
        EXPECT_EQ(Logged(std::string("Opening the link ") + link), 1);
    }
}

TEST_F(Links, AMailsTextsCannotAddFields) {
    ComposeMail("a@example.org", "x&bcc=y", "two words");
    // The & and = of the subject are escaped as %26 and %3D, so they stay part of its text and
    // don't start a bcc field.
    EXPECT_EQ(Logged("mailto:a@example.org?subject=x%26bcc%3Dy&body=two%20words"), 1);
}

}  // namespace
}  // namespace orvane
