/*
 * Pins down small helper functions on values where a plausible other implementation would give a
 * different result: halves, negative numbers, empty or null input, text beyond ASCII and ties.
 * Tables of input and expected output do much of the work, with the failing case named where the
 * values alone would not tell. The helpers mostly just return a result, but some change the
 * container passed to them, and one reads the settings store, so the order of lines matters in
 * those tests.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/foundation/tools/collections.h"
#include "engine/foundation/tools/colors.h"
#include "engine/foundation/tools/dates.h"
#include "engine/foundation/tools/dictionaries.h"
#include "engine/foundation/tools/enumerations.h"
#include "engine/foundation/tools/numbers.h"
#include "engine/foundation/tools/vectors.h"
#include "engine/foundation/tools/words.h"
#include "tests/support/world_test.h"

namespace orvane::engine::MiscTools {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::Pair;
using DataToolsTest = test::WorldTest;

// A small enumeration for these tests; the macro supplies the names that the conversions from and
// to text rely on.
enum class Lane { fast, slow };
ORVANE_ENUM_NAMES(Lane, fast, slow)

TEST_F(DataToolsTest, Numbers) {
    // 0.7f is slightly less than 0.7. Times ten in single precision it rounds to exactly 7 and
    // stays 0.7, but in double precision it is 6.9999999 and is cut to 0.6. Halves go to the even
    // digit: 12.5 becomes 12 and 37.5 becomes 38. The angle -400 is first brought to -40 and then
    // limited to -30.
    const struct {
        const char* name;
        double actual, expected;
    } cases[] = {
        {"towards zero", Truncate(-1.259f, 2).Value(), -1.25},
        {"scaled in single precision", TruncateOrBufferF(0.7f, 1), 0.7f},
        {"scaled in double precision", TruncateF(0.7f, 1), 0.6f},
        {"half down to even", RoundDouble(0.125, 2), 0.12},
        {"half up to even", RoundFloat(0.375f, 2), 0.38f},
        {"by zero", SafeDivide(3, 0), 0},
        {"a turn too many", ClampAngle(370, 0, 90), 10},
        {"a turn too few", ClampAngle(-400, -30, 90), -30},
        {"clockwise", AngleBetweenTwoVectors({0, 1}, {1, 0}), 90},
        {"anticlockwise", AngleBetweenTwoVectors({1, 0}, {0, 1}), 270},
        {"no direction", AngleBetweenTwoVectors({1, 0}, {0, 0}), 0},
    };
    // Compares in single precision with a small tolerance, so float results widened to double in
    // the table do not fail on their last digits.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(CompareFloats(1.0f, 1.19f, 1), 0);
    EXPECT_EQ(CompareFloats(1.0f, 1.21f, 1), -1);
    EXPECT_EQ(CompareFloats(1e30f, -1e30f, 4), 1);
}

TEST_F(DataToolsTest, Vectors) {
    EXPECT_TRUE(Near(RoundVector({1.25f, 2.75f, -0.5f}, 1), {1.2f, 2.8f, -0.5f}));
    // Halves go to the even multiple: 5 / 10 = 0.5 becomes 0, while 15 / 10 = 1.5 becomes 2 and so
    // 20.
    EXPECT_TRUE(Near(RoundVectorToNearestFactorOf({5, 15, -7}, 10), {0, 20, -10}));
    // From (1, 0, 0) to (1, 3, 4) the distance is 5, so a change of 2.5 ends halfway, at (1, 1.5,
    // 2).
    EXPECT_TRUE(Near(ShortenLength({1, 0, 0}, {1, 3, 4}, 2.5f), {1, 1.5f, 2}));
    // A vector without length has no direction to shorten along and must come back unchanged, not
    // as NaN.
    EXPECT_TRUE(Near(ShortenLengthOLD(Vec3(0), 1), Vec3(0)));
    // The point lies exactly on the surface of the box, which counts as outside.
    EXPECT_FALSE(BoxContains(Vec3(0), Vec3(2), {1, 0, 0}));
    EXPECT_TRUE(std::isnan(GetMidPoint({}).x));

    std::vector<Vec3> points{{2, 0, 2}, {4, 2, 6}};
    // The middle of the two points is (3, 1, 4), and the shift to the origin, its negative, is
    // returned. The points are moved by that and by the offset: the first one's x is 2 - 3 + 10 =
    // 9.
    EXPECT_TRUE(Near(AlignVerticiesToOrigin(points, {10, 0, 0}), {-3, -1, -4}));
    EXPECT_TRUE(Near(points[0], {9, -1, -2}));
}

TEST_F(DataToolsTest, ClockwiseIsSeenFromAboveAndStartsInTheNorth) {
    const Vec3 north(0, 0, 1), farNorth(0, 0, 2), east(1, 0, 0), south(0, 0, -1), west(-1, 0, 0), farWest(-2, 0, 0);
    // Points in the same direction from the centre are ordered by distance, the farther one first.
    EXPECT_THAT(SortPointsCW(std::vector{west, east, north, farWest, south, farNorth}, Vec3(0)),
                ElementsAre(farNorth, north, east, south, farWest, west));

    std::vector loop{north, west, south};
    EXPECT_FALSE(isXZverticiesCW(loop));
    EnsureVerticiesCW(loop);
    // The second call must leave the loop alone; a function that simply reversed it each time
    // would undo the first.
    EnsureVerticiesCW(loop);
    EXPECT_THAT(loop, ElementsAre(south, west, north));
}

TEST_F(DataToolsTest, Texts) {
    using namespace std::chrono_literals;
    // The 42 milliseconds appear as 0420 at the end of the timestamp, in four digits, and are
    // dropped when the date goes back to whole seconds.
    const DateTime date = UnixTimestampToUTC(1709993107) + 42ms;
    const std::vector numbers{1, 2, 3};
    const std::vector<int> none;
    std::string joined;
    // The empty text and the empty optional are left out together with their separators, so three
    // parts remain.
    Concatenate(joined, "|", "", 1, std::optional<int>(), Lane::slow, Vec2(1, 2));

    // Null and empty lists are told apart, and nullptr needs its type spelled out because none can
    // be deduced from it. Text is reversed by characters, not bytes. The members "ab" and 'c' are
    // joined before hashing, so they give the sum of "abc". Half a second before 1970 belongs to
    // the last second of 1969.
    const std::pair<std::string, const char*> cases[] = {
        {EncodeURL("a b+c/é(~)"), "a%20b%2bc%2f%c3%a9(~)"},
        {DictToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "a='1'\nb='2'\n"},
        {ReverseString("añ€"), "€ña"},
        {joined, "1|slow|(1.0, 2.0)"},
        {ArrayToString(&numbers, ", "), "1, 2, 3"},
        {ArrayToString(&none, ", "), ""},
        {ArrayToString<std::vector<int>>(nullptr, ", "), "(null)"},
        {Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {GetMd5OfVariableValues(std::pair("ab", 'c'), &std::pair<const char*, char>::first,
                                &std::pair<const char*, char>::second),
         "900150983cd24fb0d6963f7d28e17f72"},
        {GetNiceDateTime(date), "09 March, 2024, 14:05:07"},
        {GetTimestamp(date), "202403091405070420"},
        {FormatDateTime_ISO(UnixTimestampToUTC(-0.5)), "1969-12-31 23:59:59"},
        {ColorToHex({255, 128, 0, 9}), "FF8000"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(UnixTimestamp(date), 1709993107);
    EXPECT_THAT(getDeviceID(), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(DataToolsTest, BadInputIsAClearError) {
    // A general number parser would take "-F8000" for a negative value, so the sign has to be
    // refused explicitly.
    for (const char* hex : {"", "FF80", "FF80GG", "-F8000", "#FF800"})
        EXPECT_THROW(HexToColor(hex), std::invalid_argument) << hex;
    EXPECT_THROW(StringToEnum<Lane>("bus"), std::invalid_argument);
    EXPECT_THROW(UnixTimestampToUTC(std::nan("")), std::out_of_range);
    EXPECT_THROW(UnixTimestamp(DateTime::max()), std::out_of_range);
}

TEST_F(DataToolsTest, Colors) {
    // The last two of the eight digits, the alpha, are ignored and the colour is opaque.
    EXPECT_EQ(ToColor32(HexToColor("ff800011")), (Color32{255, 128, 0, 255}));
    // Channels go to the nearest fifth: 0.35 * 5 = 1.75 becomes 2, which is 0.4. In the next line
    // halves go up, so 0.5 * 5 = 2.5 becomes 3, which is 0.6. The alpha of 0 becomes 1.
    EXPECT_EQ(GetWebSafeColor({0.05f, 0.35f, 0.95f, 0}), (Color{0, 0.4f, 1, 1}));
    EXPECT_EQ(GetWebSafeColor({0.1f, 0.5f, 0.89f, 0}), (Color{0.2f, 0.6f, 0.8f, 1}));
}

TEST_F(DataToolsTest, Words) {
    EXPECT_EQ(CheckForCussWord("You NITWIT, you buffoon"), "buffoon");
    EXPECT_FALSE(CheckForCurseWord("hello there"));
    const std::string insults = GetCussWord(500);
    // 500 words have 499 spaces between them, which also rules out one at either end.
    EXPECT_EQ(std::ranges::count(insults, ' '), 499);
    EXPECT_THAT(insults, testing::Not(testing::HasSubstr(cussWords.back())));
}

TEST_F(DataToolsTest, SortingByValueTakesThePairsOutAndPrefersTheEarlier) {
    std::map<char, int> scores{{'a', 2}, {'b', 9}, {'c', 2}, {'d', 9}, {'e', 1}};
    // The two pairs with 9 are equal and come out in the order of the map. They are removed from
    // it, so the next call sees only a, c and e and leaves the map empty.
    EXPECT_THAT(SortDictionaryByValues(scores, false, 2), ElementsAre(Pair('b', 9), Pair('d', 9)));
    EXPECT_THAT(SortDictionaryByValues(scores, true), ElementsAre(Pair('e', 1), Pair('a', 2), Pair('c', 2)));
    EXPECT_TRUE(scores.empty());

    std::vector target{1, 2};
    // Values already present are skipped, including the 3 that this very call has added.
    MergeLists(target, {3, 2, 3});
    EXPECT_THAT(target, ElementsAre(1, 2, 3));
}

TEST_F(DataToolsTest, DictionaryValuesConvertOrGiveNothing) {
    const std::map<std::string, std::variant<std::monostate, double, bool, std::string>> values{
        {"five", 5.0},       {"half", 2.5}, {"huge", 1e20}, {"text", " 12 "},
        {"fraction", "1.5"}, {"yes", true}, {"none", {}}};
    // Surrounding spaces in a text are ignored, but "1.5" is no whole number and gives nothing,
    // although the number 2.5 is turned into 2. 1e20 does not fit in an int and gives nothing
    // instead of overflowing.
    const std::pair<const char*, std::optional<int>> cases[] = {{"five", 5},  {"half", 2},      {"huge", {}},
                                                                {"text", 12}, {"fraction", {}}, {"yes", 1},
                                                                {"none", {}}, {"absent", {}}};
    for (const auto& [key, expected] : cases) EXPECT_EQ(TryGetDictionaryValue<int>(values, key), expected) << key;
    EXPECT_EQ(TryGetDictionaryValue<std::string>(values, "five"), "5");
    EXPECT_FALSE(TryGetDictionaryValue<bool>(values, "text"));
    // Unlike the template above, this one does not convert: the number 5 gives nothing. A key that
    // is present without a value gives an empty text.
    EXPECT_FALSE(TryGetDictionaryStringValue(values, "five"));
    EXPECT_EQ(TryGetDictionaryStringValue(values, "none"), "");
}

TEST_F(DataToolsTest, Enumerations) {
    Settings().SetText("lane_slow", "left");
    // Each name of the enumeration is listed, with an empty text where the settings hold no entry.
    EXPECT_THAT(GetEnumRegKeys<Lane>("lane_"), ElementsAre(Pair("lane_fast", ""), Pair("lane_slow", "left")));
    // Names are matched without regard to case.
    EXPECT_THAT(GetEnumValues<Lane>(), ElementsAre(Lane::fast, StringToEnum<Lane>("SLOW")));
}

}  // namespace
}  // namespace orvane::engine::MiscTools
