/*
 * Runs short scripts inside the test's own world, without starting the program, and checks what
 * they refuse, how they wait and tap, and what they dump. Text is first parsed as a whole and then
 * played through a frame loop, so a bad line is refused before anything happens.
 */
#include "app/script/script.h"

#include <gmock/gmock.h>

#include "app/frame_loop.h"
#include "platform/data/data_node.h"
#include "platform/input/input.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"
#include "tests/support/program.h"

namespace orvane::app {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ScriptTest : public test::WorldTest {
protected:
    static void Play(std::string_view text) {
        FrameLoop loop;
        PlayScript(ParseScript(text, "script"), loop);
    }
};

TEST_F(ScriptTest, RefusesABadLineByNumber) {
    // Each bad line comes fourth, after a comment, an empty line and a good one, so the number
    // also shows that skipped lines are counted. One of them ends in a carriage return, which must
    // do no harm. Both -1 and nan read as numbers but are no length of time.
    for (const char* line : {"jump", "wait", "wait soon", "wait -1", "wait nan", "key W", "key Nokey down", "tap"})
        EXPECT_THAT([line] { ParseScript(fmt::format("# fine\r\n\nwait 1\n{}\n", line), "play.txt"); },
                    ThrowsMessage<SettingsError>(HasSubstr("play.txt:4: ")))
            << line;
}

TEST_F(ScriptTest, WaitsInFramesWhateverTheTimeScaleAndHoldsKeys) {
    // Game time stands still at scale 0, so a wait that followed it would not end.
    Time().timeScale = 0;
    Play("key left shift down\nwait 0.5");
    EXPECT_EQ(Time().frame, 31);
    EXPECT_TRUE(Input().GetKey("Left Shift").held);
}

TEST_F(ScriptTest, TapsOnlyWhatAPersonCould) {
    BuildObject(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Open", "template": "ui/button", "components": {"UiButton": {
            "onClick": [{"target": "@Dialog", "operation": "SetActive", "argument": true}]}}},
        {"name": "Dialog", "template": "ui/dialog", "active": false}]})");
    EXPECT_THAT([] { Play("tap Dialog"); }, ThrowsMessage<std::runtime_error>(HasSubstr("'Dialog' is hidden")));
    EXPECT_THAT([] { Play("until Dialog"); }, ThrowsMessage<std::runtime_error>(HasSubstr("did not become active")));
    // The first tap opens the dialog over its own button, so only the third line fails.
    EXPECT_THAT([] { Play("tap Open\nuntil Dialog\ntap Open"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("script:3: 'Open' is covered")));
}

TEST_F(ScriptTest, DumpsTheTree) {
    BuildObject(R"({"name": "Top", "position": [1, 2, 3], "children": [
        {"name": "A \"label\"", "position": [1, 0, 0], "components": {"UiText": {"text": "two\nlines"}}},
        {"name": "Off", "active": false, "children": [{"name": "Under"}]},
        {"name": "Box", "components": {"MeshRenderer": {"mesh": "cube"}, "MeshCollider": {}}}]})");
    const std::filesystem::path file = folder.Path() / "dump.json";
    Play("dump " + file.string());

    const test::Dump dump(file);
    EXPECT_EQ(dump["A \"label\""].text, "two\nlines");
    // Positions are in world space: the parent's (1, 2, 3) plus the child's own (1, 0, 0).
    EXPECT_EQ(dump["A \"label\""].position, Vec3(2, 2, 3));
    EXPECT_EQ(dump["Box"].parent, dump["Top"].id);
    // Under is switched on itself, but its parent is off.
    EXPECT_FALSE(dump.Active("Under"));
    const DataNode mesh = DataNode::FromFile(file)["objects"].Items().back()["mesh"];
    // Coordinates lie in one flat list, so index 2 is the first z. The cube reaches 0.5 around z =
    // 3, giving 2.5 or 3.5.
    EXPECT_EQ(std::abs(mesh["vertices"].Items()[2].AsNumber() - 3), 0.5);
    // Six faces of two triangles with three corners each make 36.
    EXPECT_EQ(mesh["triangles"].Items().size(), 36u);
}

}  // namespace
}  // namespace orvane::app
