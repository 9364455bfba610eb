/*
 * Checks that settings survive a restart, that unreadable ones are kept aside, and that a failed
 * write leaves no stray file. The tests work on real files in the fixture's folder, and Restart
 * makes the store load them again.
 */
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "tests/support/world_test.h"

namespace orvane {
namespace {

using Storage = test::WorldTest;

TEST_F(Storage, SettingsReachTheDiskWithTheFrameAndComeBack) {
    Settings().SetInt("Coins", -5);
    Settings().SetText("GameId", "one");
    StepFrames();
    EXPECT_NE(ReadFile(folder.Path() / "settings.json").value().find("\"Coins\": -5"), std::string::npos);

    Restart();
    EXPECT_EQ(Settings().GetInt("Coins"), -5);
    EXPECT_EQ(Settings().GetText("GameId"), "one");
    // The key holds text, so reading it as a number gives the fallback.
    EXPECT_EQ(Settings().GetInt("GameId", 9), 9);
}

TEST_F(Storage, ADamagedStoreIsSetAside) {
    // The cases are a cut-off file, a list at the top, a value of an unsupported kind and an empty
    // file. Two of them contain a readable Coins, yet nothing is taken from a damaged store.
    for (const char* damaged : {R"({"Coins": 5, "Ge)", "[1]", R"({"Coins": 5, "Gems": {}})", ""}) {
        folder.Write("settings.json", damaged);
        Restart();
        EXPECT_FALSE(Settings().Has("Coins"));
        EXPECT_EQ(ReadFile(folder.Path() / "settings.json.damaged"), damaged);
    }
    EXPECT_EQ(Logged("The stored settings are damaged"), 4);
}

TEST_F(Storage, AFailedWriteLeavesNothingBehind) {
    // A folder with a file in it can't be replaced by a file, which forces the write to fail. The
    // one entry counted below is that folder.
    folder.Write("taken/inner", "x");
    EXPECT_THROW(WriteFile(folder.Path() / "taken", "bytes"), std::system_error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_FALSE(ReadFile(folder.Path() / "taken"));
}

}  // namespace
}  // namespace orvane
