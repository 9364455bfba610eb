/// Map data other than vector tiles, all the way to meshes.
#include <zlib.h>

#include "engine/core/orvane.h"
#include "engine/mapdata/io/limits.h"
#include "fuzz/city.h"
#include "platform/assets/image.h"

namespace orvane::fuzz {
namespace {

// The parity of the length that is left after the options byte sets `useMapServer`, so a mutant
// that gains or loses one byte of GML also switches it. The tiles come from a builder to which
// nothing was added.
void RunGml(std::string_view input) {
    City city(CityOptions::Take(input));
    city.dataSource->useLocalFiles = true;
    city.dataSource->primaryLocalFile = Sandbox::Write("input.gml", input);
    // Both with the ground that tiles give and without.
    city.dataSource->useMapServer = input.size() % 2 == 0;
    for (int tile = 0; tile < city.TileCount(); ++tile) city.Serve(tile, {});
    city.Generate();
}

Texts GmlSeeds() {
    const std::string gml = R"(<?xml version="1.0"?><os:Features><os:member>
<gml:Building gml:id="b1"><gml:geometryProperty><gml:Polygon>
<gml:posList>358650 173100 358660 173100 358660.5 173110 358650 173112 358650 173100</gml:posList>
</gml:Polygon></gml:geometryProperty></gml:Building></os:member>
<road:RoadLink gml:id="r1"><net:centrelineGeometry><gml:LineString>
<gml:posList>358600 173050 358640 173060 358800 173040</gml:posList></gml:LineString></net:centrelineGeometry>
<road:roadClassification>B Road</road:roadClassification><road:formOfWay>Slip Road</road:formOfWay>
<net:startNode xlink:href="#n1"/><net:endNode xlink:href="#n2"/></road:RoadLink>
<road:RoadLink><net:centrelineGeometry><gml:LineString>
<gml:posList>358640 173060 358645 173000</gml:posList></gml:LineString></net:centrelineGeometry>
<road:roadClassification>Unclassified</road:roadClassification><road:structure>Tunnel</road:structure>
</road:RoadLink></os:Features>)";
    Texts seeds = CityOptions::Variants(gml);
    // The added newline turns an even length odd, or the reverse, so each variant runs once with
    // `useMapServer` on and once with it off.
    for (std::string& seed : CityOptions::Variants(gml + "\n")) seeds.push_back(std::move(seed));
    return seeds;
}

void RunCsv(std::string_view input) {
    // Only the hills are heeded from the options byte. `twoTiles` stays false, so the city has one
    // tile and serving tile 0 is enough.
    City city({.hills = CityOptions::Take(input).hills});
    city.theme = engine::Orvane::GetSystemDefaultThemeObject();
    city.theme->IncludeDataOverlays = city.dataSource->useCustomDataOverlay = true;
    city.dataSource->customDataOverlays.emplace_back().DataOverlayPathName = Sandbox::Write("input.csv", input);
    city.Serve(0, {});
    city.Generate();
}

// The rows differ in shape: spaces around a number, a sixth cell under five headings, an empty
// unit, a row that ends after two cells, and a point in London, far from the tile. The header ends
// in `\r\n`, the rows in `\n`.
Texts CsvSeeds() {
    return CityOptions::Variants(
        "name,lat,lng,unit,count\r\na, 51.455 ,-2.597,x,3,more\nb,51.4545,-2.598,,0.5\n"
        "london,51.5,-0.12,x,3\nshort,51.455\n");
}

/// Otherwise nearly every mutant would be refused for its checksums alone.
std::string WithPngChecksums(std::string file) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kWordBytes = 4;
    if (!file.starts_with("\x89PNG")) return file;
    // A chunk is its data's length, its type, its data and its checksum.
    for (std::size_t chunk = kSignatureBytes; chunk + 3 * kWordBytes <= file.size();) {
        std::size_t length = 0;
        // The length is stored high byte first: 00 00 00 0D gives 13, so a chunk at 8 ends at 8 +
        // 12 + 13 = 33. Without the cast, a byte from 0x80 up could be negative and set all the
        // higher bits.
        for (const char byte : file.substr(chunk, kWordBytes)) length = length << 8 | static_cast<std::uint8_t>(byte);
        const std::size_t end = chunk + 3 * kWordBytes + length;
        // A length that runs past the file leaves no way to find the next chunk. Checksums before
        // this one are already rewritten, the rest stay as they were.
        if (end > file.size()) break;
        // The checksum covers the type and the data but not the length, hence the start one word
        // in.
        const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(&file[chunk + kWordBytes]), kWordBytes + length);
        for (std::size_t i = 0; i < kWordBytes; ++i) file[end - 1 - i] = static_cast<char>(sum >> 8 * i);
        chunk = end;
    }
    return file;
}

/// A width and a height, then pixels of three bytes that are repeated to fill the image.
std::string PngOfPixels(std::string_view bytes) {
    constexpr int kLongestSide = 48;
    // Wraps around, so `bytes` must not be empty. The seed's 17 bytes make an image of 16 by 16,
    // whose sixth pixel takes bytes 17, 18 and 19, which are bytes 0, 1 and 2 again.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at % bytes.size()]); };
    Image image(1 + byte(0) % kLongestSide, 1 + byte(1) % kLongestSide);
    for (std::size_t i = 0; i < image.Pixels().size(); ++i)
        image.Data()[i] = {byte(2 + 3 * i), byte(3 + 3 * i), byte(4 + 3 * i), 255};
    return EncodePng(image);
}

/// The second byte chooses the service, the smoothing, and whether the rest is an image file or bare pixels.
void RunElevation(std::string_view input) {
    CityOptions options = CityOptions::Take(input);
    // One byte is needed for the choices and at least one more for `PngOfPixels`, which divides by
    // the length.
    if (input.size() < 2) return;
    const auto choices = static_cast<std::uint8_t>(input.front());
    input.remove_prefix(1);
    const std::string file = choices & 1 ? PngOfPixels(input) : WithPngChecksums(std::string(input));
    // The engine would refuse it, and then ask for it twice more with pauses in real time.
    const std::optional<Image> image = DecodeImage(file);
    if (!image || std::max(image->Width(), image->Height()) > engine::kMaxTileImageSide) return;

    options.hills = true;
    City city(options);
    city.dataSource->applySmoothing = (choices & 2) != 0;
    // Bits 0 and 1 are spoken for, so the service comes from those above them: 0x0A means a file,
    // with smoothing, and 10 / 4 % 3 picks service 2.
    city.dataSource->terrainHeightService = static_cast<engine::TerrainHeightService>(choices / 4 % 3);
    City::ServeHeights(file);
    city.ServeStreets();
    city.Generate();
}

Texts ElevationSeeds() {
    const std::string pixels = "\x0F\x0F\x80\x20\x10\x80\x22\x40\x80\x27\x90\x80\x21\x05\x80\x30\x01";
    const std::string png = PngOfPixels(pixels);
    Texts seeds;
    // The leading bytes 3, 5, 10 and 2 pick services 0, 1, 2 and 0, so each service has a seed,
    // and both bare pixels and image files occur.
    for (const std::string& form :
         {'\x03' + pixels, '\x05' + pixels, '\x0A' + png, '\x02' + EncodeJpeg(*DecodeImage(png))})
        for (std::string& seed : CityOptions::Variants(form)) seeds.push_back(std::move(seed));
    return seeds;
}

}  // namespace

Target GmlTarget() {
    return {.name = "gml",
            .run = RunGml,
            .seeds = GmlSeeds,
            .words = {"<gml:Building>",
                      "</gml:Building>",
                      "<road:RoadLink>",
                      "</road:RoadLink>",
                      "<a>",
                      "</a>",
                      "<!-- -->",
                      "<![CDATA[ 1 ]]>",
                      "<!DOCTYPE a [<!ENTITY x 'y'>]>",
                      "&x;",
                      "&#x20;",
                      "A Road",
                      " 358650 173100",
                      " 358651 173100",
                      " 358700 173000",
                      " 358600 173120",
                      " 378650 183100",
                      "e38",
                      "e-9",
                      "nan",
                      "inf",
                      "\xFF\xFE"}};
}

Target CsvTarget() {
    return {.name = "csv",
            .run = RunCsv,
            .seeds = CsvSeeds,
            .words = {",", "\r\n", "\"", "51.455", "-2.597", "-1", "e37", "e308", "e-320", "nan", "inf", "0x1p3",
                      "\xEF\xBB\xBF", "c,51.455,-2.597,x,"}};
}

// A chunk name that lands in a PNG alters bytes that a checksum covers. `RunElevation` computes
// the checksums anew before it decodes, so such a mutant is not refused for that alone.
Target ElevationTarget() {
    return {.name = "elevation",
            .run = RunElevation,
            .seeds = ElevationSeeds,
            .words = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND", "\xFF\xC0", "\xFF\xC2", "\xFF\xDA", "\xFF\xFF\xFF"}};
}

}  // namespace orvane::fuzz
