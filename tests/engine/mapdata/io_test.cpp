/*
 * Checks the readers that stand between raw bytes and the parsers: gzip, text and CSV files, XML
 * and JSON. Each is given sound input and then input that is cut short, oversized, nested too
 * deeply or absent. What matters is how each one reports trouble, because callers must handle an
 * empty optional, an empty result and an exception differently.
 */
#include <limits>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/mapdata/io/compression_io.h"
#include "engine/mapdata/io/json.h"
#include "engine/mapdata/io/limits.h"
#include "engine/mapdata/io/system_file_io.h"
#include "engine/mapdata/io/xml_utility.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

TEST(CompressionIO, InflatesGzipAndNothingElse) {
    const std::string text = Repeated("tile ", 50000);
    const std::string packed = test::Gzip(text);
    EXPECT_EQ(CompressionIO::TryDecompress_Gzip(packed), text);
    EXPECT_EQ(CompressionIO::TryDecompress_Gzip(test::Gzip("")), "");
    // One byte is too short to be recognised as gzip, so the answer is nullopt. Once both magic
    // bytes are there the data counts as gzip, and any truncation, even of the last trailer byte,
    // throws.
    EXPECT_EQ(CompressionIO::TryDecompress_Gzip("\x1F"), std::nullopt);
    EXPECT_THROW(CompressionIO::TryDecompress_Gzip(packed.substr(0, packed.size() - 1)), std::runtime_error);
    EXPECT_THROW(CompressionIO::TryDecompress_Gzip("\x1F\x8B"), std::runtime_error);
}

TEST(CompressionIO, RefusesABombThatLiesAboutItsSize) {
    std::string bomb = test::Gzip(std::string(kMaxBodyBytes + (1 << 20), '\0'));
    // A gzip stream ends with its inflated size, lowest byte first. Clearing the last byte leaves
    // a claim below 16 MiB, so the limit has to be applied to the bytes that really come out.
    bomb.back() = 0;
    EXPECT_THAT([&] { CompressionIO::TryDecompress_Gzip(bomb); },
                ThrowsMessage<std::runtime_error>(HasSubstr("too large")));
}

TEST(SystemFileIO, ReadsTrimmedLines) {
    const test::TempFolder folder;
    const std::filesystem::path file = folder.Write("rows.csv", "\xEF\xBB\xBF\n a,,b \r\n\"c,d\"\r");
    EXPECT_EQ(SystemFileIO::GetTextFromFile(file), "a,,b\n\"c,d\"");
    // The blank line after the byte order mark stays as a row with one empty field, though
    // GetTextFromFile trims it. Quotes have no meaning here, so a quoted comma still splits its
    // field.
    EXPECT_THAT(SystemFileIO::LoadCSV(file),
                ElementsAre(ElementsAre(""), ElementsAre("a", "", "b"), ElementsAre("\"c", "d\"")));
    EXPECT_TRUE(SystemFileIO::LoadCSV(folder.Path() / "absent").empty());

    // The last argument decides whether an existing file may be replaced.
    EXPECT_FALSE(SystemFileIO::TryWriteNewFile(file, "new", false));
    EXPECT_TRUE(SystemFileIO::TryWriteNewFile(file, "newer", true));
    EXPECT_EQ(SystemFileIO::GetTextFromFile(file), "newer");
}

TEST(XmlUtility, PrefersAChildToADeeperNodeAndRefusesBadFiles) {
    const test::TempFolder folder;
    pugi::xml_document document;
    // In document order the first x is the deep one. Finding "near" requires looking through all
    // children of a node before going down into any of them.
    XmlUtility::LoadDocument(folder.Write("good.xml", "<r><a><x>deep</x></a><b><c><y>far</y></c></b><x>near</x></r>"),
                             document);
    EXPECT_STREQ(XmlUtility::GetDecendantXMLNode("x", document).child_value(), "near");
    EXPECT_STREQ(XmlUtility::GetDecendantXMLNode("y", document).child_value(), "far");
    EXPECT_FALSE(XmlUtility::GetDecendantXMLNode("z", document));

    // The second text is well formed and is refused for its depth alone, as a recursive walk over
    // it could exhaust the stack. The message must name the file so that a user can find it.
    for (const std::string& text : {std::string("<r><a></r>"), Repeated("<a>", 200000) + Repeated("</a>", 200000)})
        EXPECT_THAT([&] { XmlUtility::LoadDocument(folder.Write("bad.xml", text), document); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("bad.xml")));
}

TEST(Json, WhatIsReadIsWrittenBack) {
    // Key order is kept, numbers are written in their shortest form and text after the first value
    // is ignored. A repeated key keeps its first place but takes its last value, so a becomes 3
    // ahead of b.
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"b": [1, -2.5e1, 0.125, true, null, {}], "a": {"b": []}} ignored)",
         R"({"b":[1,-25,0.125,true,null,{}],"a":{"b":[]}})"},
        {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})"},
        {"\"\\n\\/\xC3\xA9\"", R"("\n/\u00e9")"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JSON::JsonEncode(JSON::JsonDecode(text).value()), written);
    EXPECT_EQ(JSON::JsonEncode("a b~", true), "%22a%20b~%22");
    // JSON has no infinity, and a lone 0xFF is not UTF-8, so neither can be encoded.
    EXPECT_EQ(JSON::JsonEncode(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(JSON::JsonEncode("\xFF"), std::nullopt);
}

TEST(Json, MalformedOrBottomlessTextIsNothing) {
    // The number 1e999 is valid JSON but overflows a double, and is refused instead of becoming
    // infinity.
    for (const char* text : {"", "<html>", R"({"a": [1, })", R"({"a": 1)", "1e999"})
        EXPECT_FALSE(JSON::JsonDecode(text)) << text;
    EXPECT_FALSE(JSON::JsonDecode(Repeated("[", 200000) + Repeated("]", 200000)));
}

}  // namespace
}  // namespace orvane::engine
