#include <map>

#include <gmock/gmock.h>

#include "engine/foundation/random/roulette_wheel.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using RandomTest = test::WorldTest;

TEST_F(RandomTest, SequencesAreFixedBitForBit) {
    SimpleRNG rng;
    EXPECT_THAT((std::array{rng.GetUint(), rng.GetUint(), rng.GetUint()}),
                testing::ElementsAre(1451181474u, 750657286u, 2447272192u));
    EXPECT_EQ(SimpleRNG().GetUniform(), 0.3378795167254845);

    SimpleRNG seeded(0);
    EXPECT_EQ(seeded.seed(), 589824000);
    EXPECT_EQ(seeded.GetUint(), 2304320296u);

    SimpleRNG dice;
    for (const int expected : {3, 2, 4, 4, 3, 6, 4, 5}) EXPECT_EQ(dice.Range(1, 6), expected);
}

TEST_F(RandomTest, IntegerRangesReachBothEnds) {
    SimpleRNG rng;
    std::map<int, double> spanning;
    std::map<int, double> negative;
    for (int i = 0; i < 60000; ++i) {
        ++spanning[rng.Range(-2, 2)];
        ++negative[rng.Range(-5, -3)];
    }
    const auto about = [](int value, double count) { return testing::Pair(value, testing::DoubleNear(count, 500)); };
    EXPECT_THAT(spanning,
                testing::ElementsAre(about(-2, 1e4), about(-1, 1e4), about(0, 2e4), about(1, 1e4), about(2, 1e4)));
    EXPECT_THAT(negative, testing::ElementsAre(about(-5, 2e4), about(-4, 2e4), about(-3, 2e4)));
    EXPECT_EQ(rng.Range(0, -1), 0);
}

TEST_F(RandomTest, ShufflingDependsOnTheLength) {
    SimpleRNG rng;
    std::vector one{7};
    rng.ShuffleIList(one);
    std::vector four{0, 1, 2, 3};
    rng.ShuffleIList(four);  // The first three draws swap 3 with 1, 2 with 0, and 1 with itself.
    EXPECT_THAT(four, testing::ElementsAre(2, 3, 0, 1));

    for (int seed = 0; seed < 8; ++seed) {
        std::vector two{0, 1};
        SimpleRNG(seed).ShuffleIList(two);
        EXPECT_EQ(two[0] == 1, SimpleRNG(seed).RollDice(2) == 1);
    }
}

TEST_F(RandomTest, TextsHashAsUtf16) {
    const auto ofUnits = [](std::uint32_t even, std::uint32_t odd) {
        return static_cast<std::int32_t>(((5381 * 33) ^ even) + ((5381 * 33) ^ odd) * 1566083941u);
    };
    EXPECT_EQ(StableTextHash(""), 371857150);
    EXPECT_EQ(StableTextHash("abc"), 1099313834);
    EXPECT_EQ(StableTextHash(std::string_view("abc\0d", 5)), 1099313834);
    EXPECT_EQ(StableTextHash("é€"), ofUnits(0xE9, 0x20AC));
    EXPECT_EQ(StableTextHash("\U0001F600"), ofUnits(0xD83D, 0xDE00));
    EXPECT_EQ(StableTextHash("a\xE2"), ofUnits('a', 0xFFFD));
}

TEST_F(RandomTest, TheSharedGeneratorFollowsTheSeedOption) {
    const std::uint32_t first = SimpleRNG::Instance().GetUint();
    Restart();
    EXPECT_EQ(SimpleRNG::Instance().GetUint(), first);
}

TEST_F(RandomTest, TheWheelPicksByWeight) {
    RouletteWheel<std::string> wheel;
    EXPECT_EQ(wheel.SpinWheel(), "");
    wheel.Init();
    wheel.AddPockets("rare", 1);
    wheel.AddPockets("never", 0);
    wheel.AddPockets("common", 3);
    wheel.AddPockets("rare", 50);
    EXPECT_EQ(Logged("AddPocket failed as pocket key already exists: 'rare'"), 1);

    SimpleRNG twin;
    for (int spin = 0; spin < 50; ++spin) EXPECT_EQ(wheel.SpinWheel(), twin.Range(0, 3) == 0 ? "rare" : "common");
}

TEST_F(RandomTest, ADictionaryComesBackFromItsStoreInOrder) {
    SerializableDictionary<int, int> original;
    for (int key = 12; key > 0; --key) original[key] = key * key;
    NamedValues store;
    original.WriteTo(store);

    SerializableDictionary<int, int> copy;
    copy.ReadFrom(store);
    EXPECT_TRUE(std::ranges::equal(copy.values_container(), original.values_container()));
}

}  // namespace
}  // namespace orvane::engine
