/*
 * Checks sound at three levels: recipes become audible clips, sources keep their play state in
 * simulated time, and samples arrive at an SDL audio driver. The device tests do not use the world
 * fixture; they start their own application after choosing the driver through the environment.
 */
#include "platform/audio/audio.h"

#include <cstdlib>

#include "platform/data/resources.h"
#include "platform/storage/files.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using Audio = WorldTest;

TEST_F(Audio, EveryRecipeBecomesAClipThatCanBeHeard) {
    const DataNode recipes = DataNode::FromFile(FindContentFile("sounds", ".json").value());
    for (const auto& [path, recipe] : recipes.Members()) {
        const auto clip = LoadResource<AudioClip>(path);
        EXPECT_NEAR(clip->Seconds(), recipe["seconds"].AsNumber(), 1e-3) << path;
        // Looks at the loudest positive sample, so a clip of the right length that is silent still
        // fails.
        EXPECT_GT(std::ranges::max(clip->samples), 2000) << path;
    }
    EXPECT_FALSE(FindResource<AudioClip>("sounds/none"));
}

TEST_F(Audio, SourceKeepsTimeWithoutADevice) {
    auto& source = BuildObject(R"({"components": {"AudioSource": {"clip": "sounds/engine", "playOnAwake": true}}})")
                       .RequireComponent<AudioSource>();
    // The clip runs 0.6 s, rests for 2 s and then goes on. It is still playing after 0.9 s of
    // sound and over after 1.1 s, so the pause did not count and Play resumed. From the start
    // again, it would be only 0.5 s in at the last check.
    StepSeconds(0.6f);
    source.Pause();
    StepSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    StepSeconds(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    for (int i = 0; i < 100; ++i) PlayClipAtPoint(source.clip, Vec3(0));
    StepSeconds(3);
    EXPECT_TRUE(source.IsPlaying()) << "a loop outlasts a flood of other sounds";
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

/// Plays a sound through one of SDL's drivers until `done`.
void PlayThroughDriver(const char* driver, const TempFolder& folder, const std::function<bool()>& done) {
    // Must come before the application is built, as SDL reads the variable when it opens audio.
    // The setting stays in the process afterwards.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Application application({.dataFolder = folder.Path(), .headless = false});
    // The loop below also ends after 30 real seconds, so callers must check the outcome
    // themselves.
    PlayClipAtPoint(LoadResource<AudioClip>("sounds/explosion"), Vec3(0));
    while (!done() && RealSeconds() < 30) application.Step(0);
}

TEST(AudioDevice, SoundReachesTheDevice) {
    const TempFolder folder;
    const std::filesystem::path output = folder.Path() / "output.raw";
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // Silence is written as zero bytes, so one other byte proves sound. A file that cannot be read
    // yet counts as empty.
    const auto heard = [&] { return ReadFile(output).value_or("").find_first_not_of('\0') != std::string::npos; };
    PlayThroughDriver("disk", folder, heard);
    EXPECT_TRUE(heard());
}

TEST(AudioDevice, MissingDeviceCostsOneWarning) {
    int warnings = 0;
    RedirectLog([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    int frames = 0;
    // The condition runs before each step and turns true on its fourth call, so three frames pass.
    // A warning repeated in each frame would be counted three times.
    PlayThroughDriver("none", TempFolder(), [&] { return ++frames > 3; });
    // The logger holds a reference to the local counter and has to be replaced before the test
    // returns.
    RedirectLog({});
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace orvane::test
