/*
 * Checks how JSON content turns into objects: templates with overrides, "extends" on plain data,
 * and the errors for wrong input. An error must carry the path to the faulty field, and a failed
 * build must leave the scene empty. The tests work on the shipped joystick and button resources,
 * so changes to those can break them.
 */
#include <gmock/gmock.h>

#include "platform/data/fields.h"
#include "platform/ui/game_controls.h"
#include "platform/ui/graphics.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using Content = test::WorldTest;

TEST_F(Content, TemplatesAreChangedByWhatUsesThemAndKeepTheirOwnReferences) {
    const SceneObject& root = BuildObject(R"({"layer": "UI", "children": [
        {"template": "ui/joystick"},
        {"template": "ui/joystick", "components": {"UiJoystick": {"range": 7}},
         "overrides": {"Key": {"layer": "Player", "components": {"UiText": {"text": "changed"}}}}}]})");
    SceneObject& second = *root.Children().at(1);
    const auto& stick = second.RequireComponent<UiJoystick>();
    // The use of the template sets the range alone; the four keys still come from the template, so
    // fields are merged one by one and the component is not replaced.
    EXPECT_EQ(stick.range, 7);
    EXPECT_EQ(stick.keys.size(), 4u);
    // Both joysticks contain the same names. The knob must be the child of this copy, not that of
    // its sibling.
    EXPECT_EQ(stick.knob.Get(), second.FirstChild());
    // The knob has no layer of its own here and takes "UI" from the root, while the override gives
    // Key another one.
    EXPECT_EQ(LayerName(stick.knob->Layer()), "UI");
    EXPECT_EQ(LayerName(second.FindInSubtree("Key")->Layer()), "Player");
    EXPECT_EQ(second.FindInSubtree("Key")->RequireComponent<UiText>().text, "changed");

    const SceneObject& dormant = LoadTemplate("ui/joystick");
    EXPECT_FALSE(dormant.ActiveInHierarchy());
    // The loaded template is not part of the scene: the one root is the object built above.
    // Instantiate then makes an active copy although its source is dormant.
    EXPECT_EQ(RootObjects().size(), 1u);
    EXPECT_TRUE(Instantiate(dormant).RequireComponent<UiJoystick>().IsActiveAndEnabled());
}

TEST_F(Content, ExtendsLaysMembersOverAResource) {
    const DataNode node =
        DataNode::FromText(R"({"a": {"extends": "ui/button", "components": {"UiButton": {"x": 1}}}})");
    // UiImage comes from the resource and x from the text above. No object is built, and the
    // extending node lies one level down, so the merging works inside the data at any such member.
    EXPECT_TRUE(node["a"]["components"].Find("UiImage"));
    EXPECT_EQ(node["a"]["components"]["UiButton"]["x"].AsNumber(), 1);
}

TEST_F(Content, EveryMistakeNamesItsPlaceAndLeavesNothingBehind) {
    // Several entries sit just past one particular check. 1e300 is a valid number but too large
    // for the field, 1e12 is whole but out of range, and "#12345g" has the right length but a
    // digit that is not hexadecimal. The 100000 open brackets must meet a depth limit before
    // nested parsing uses up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {R"({"children": [{}, {"nmae": "x"}]})", "children[1].nmae: there is no such field"},
        {R"({"position": [1, 2]})", "position: expected a list of 3 numbers"},
        {R"({"scale": 1e300})", "scale: the number is too large"},
        {R"({"layer": "Nowhere"})", "layer: there is no layer"},
        {R"({"template": "../README"})", "template: there is no resource"},
        {R"({"extends": "nothing"})", "extends: there is no resource"},
        {R"({"overrides": {"Nobody": {}}})", "overrides.Nobody"},
        {R"({"components": {"Nothing": {}}})", "components.Nothing: there is no such component"},
        {R"({"components": {"Canvas": {"sortOrder": 1.5}}})", "sortOrder: expected a whole number"},
        {R"({"components": {"Canvas": {"sortOrder": 1e12}}})", "sortOrder: expected a number from"},
        {R"({"components": {"UiText": {"anchor": "Middle"}}})", "'Middle' is not one of UpperLeft"},
        {R"({"components": {"UiText": {"color": "#12345g"}}})", "color: expected a colour"},
        {R"({"components": {"UiJoystick": {"knob": "@Nobody"}}})", "knob: there is no object"},
        {R"({"components": {"UiJoystick": {"range": 0}}})", "components.UiJoystick: the range"},
        {R"({"components": {"UiButton": {"onClick": [{"target": "@", "operation": "Fly"}]}}})", "no operation 'Fly'"},
        {R"({"components": {"ParticleSystem": {"rate": -3e38}}})", "cannot be negative"},
        {R"({"components": {"ParticleSystem": {"maxParticles": 2147483647}}})", "maxParticles"},
        {std::string(100000, '['), "too deep"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { BuildObject(test.first); }, ThrowsMessage<SettingsError>(HasSubstr(test.second)));
        // Some cases fail after part of the tree has been read, such as the second child in
        // children[1]. Whatever was built by then must be gone, which also gives the next case an
        // empty scene.
        EXPECT_TRUE(RootObjects().empty()) << test.second;
    }
}

TEST_F(Content, ASyntaxErrorDoesNotRepeatTheText) {
    // The raw line break inside the string is the syntax error. The message may say where it is
    // but must not quote the value, since settings can hold keys and messages can end up in logs.
    EXPECT_THAT([] { DataNode::FromText("{\"apiKey\": \"secret\n}"); },
                ThrowsMessage<SettingsError>(Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace orvane
