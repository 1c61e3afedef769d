/*
 * Checks how JSON scenes, templates and project settings become live objects, and what is reported
 * when the data is bad. Tests write text into a TempAssets folder, start an Engine on it, request
 * a scene with LoadScene and run one frame, since the load happens there. They then inspect the
 * resulting objects or the captured error lines. References are written as ids, paths or nulls in
 * the files and are expected to be resolved pointers after the load. The journal is shared and not
 * reset between these tests, so a test that compares it whole clears it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CoreFixtures.h"
#include "TempAssets.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using coretest::journal;
using coretest::Recorder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Loader, ReadsFieldsReferencesAndNestedChildren) {
    coretest::TempAssets assets;
    // One scene covers the plain field kinds, non-ASCII text, and references by id, by id plus
    // child path, by path from a root, and null.
    assets.scene("Main", R"({"objects": [
      {"name": "Root", "id": "root", "position": [1, 2, 0], "rotation": 90, "scale": 2,
       "components": [{"type": "Recorder", "label": "root", "counter": 4, "amount": 0.5, "flag": true,
                       "text": "Привет", "other": {"ref": "root", "child": "Arm/Hand"},
                       "peer": {"ref": "arm"}, "list": [{"path": "Root/Arm"}, null]}],
       "children": [{"name": "Arm", "id": "arm", "active": false, "layer": 5,
                     "components": [{"type": "Recorder", "label": "arm", "enabled": false}],
                     "children": [{"name": "Hand"}]}]}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("Main");
    e.run(1);
    GameObject* root = e.activeScene().FindRoot("Root");
    ASSERT_NE(root, nullptr);
    auto* r = root->GetComponent<Recorder>();
    EXPECT_EQ(r->counter, 4);
    EXPECT_FLOAT_EQ(r->amount, 0.5f);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->text, "Привет");
    // "ref" selects the object by id and "child" then walks down by name, so root plus "Arm/Hand"
    // ends at Hand.
    EXPECT_EQ(r->other->name(), "Hand");
    GameObject* arm = root->transform()->Find("Arm")->gameObject();
    // The JSON names just an object, yet this field holds a component: the loader looks up the
    // Recorder on the object with id "arm".
    EXPECT_EQ(r->peer.get(), arm->GetComponent<Recorder>());
    // A null entry keeps its place as an empty reference. Dropping it would shorten the list to
    // one and shift later indices.
    ASSERT_EQ(r->list.size(), 2u);
    EXPECT_EQ(r->list[0].get(), arm);
    EXPECT_FALSE(r->list[1]);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(arm->layer(), 5);
    // The component's own switch is separate from the object's: arm is inactive and its Recorder
    // is disabled too, from two different members.
    EXPECT_FALSE(arm->GetComponent<Recorder>()->enabled());
    // A single number for rotation means degrees about z, and a single number for scale is applied
    // to x here.
    EXPECT_NEAR(root->transform()->eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(root->transform()->localScale().x, 2, 1e-6);
    // Inactive children are not awoken.
    EXPECT_THAT(journal(), ::testing::Not(::testing::Contains("arm:Awake")));
}

/// A scene whose root "A" has `levels` objects nested inside one another.
const char* nestedScene(int levels) {
    // BadData keeps bare pointers that are read long after this function returns, so the text
    // needs static storage. A std::map does not move its elements when others are added, so a
    // pointer handed out for 100000 levels stays valid once 120 is built.
    static std::map<int, std::string> made;
    std::string& text = made[levels];
    if (text.empty()) {
        text = R"({"objects": [)";
        // Opens all levels, then closes them. For levels = 2 the result is {"objects": [{"name":
        // "A", "children": [{"name": "A", "children": []}]}]}.
        for (int i = 0; i < levels; ++i) text += R"({"name": "A", "children": [)";
        for (int i = 0; i < levels; ++i) text += "]}";
        text += "]}";
    }
    return text.c_str();
}

// One broken scene and the message it must cause. The pointers are not owned, so they must refer
// to string literals or to text that lives as long as the program.
struct BadData {
    // Becomes part of the test's name once other characters are replaced, so it must stay unique
    // after that replacement too.
    const char* name;
    const char* scene;
    const char* expected;  // fragment of the error line
};

// Makes GoogleTest show a case by its name instead of dumping the bytes of its pointers. It is
// found through the argument's type, so it has to stay in the same namespace as BadData.
void PrintTo(const BadData& c, std::ostream* os) { *os << c.name; }

class LoaderErrors : public ::testing::TestWithParam<BadData> {};

// Loads a broken scene over a running one. The error must name the file and the fault, and the
// running scene must be left as it was.
TEST_P(LoaderErrors, NameTheFileTheObjectAndTheFieldAndKeepTheOldScene) {
    const BadData& c = GetParam();
    coretest::TempAssets assets;
    assets.scene("Bad", c.scene);
    // A sound template for the override cases. "T/Missing" is deliberately not written, since one
    // case needs it to be absent.
    assets.resource("T/Thing", R"({"name": "Thing", "children": [{"name": "Part"}]})");
    // Cycles of length one and two: Loop contains itself, while Ping and Pong contain each other.
    // A loader that followed them blindly would never finish.
    assets.resource("T/Loop", R"({"name": "Loop", "children": [{"template": "T/Loop"}]})");
    assets.resource("T/Ping", R"({"name": "Ping", "children": [{"template": "T/Pong"}]})");
    assets.resource("T/Pong", R"({"name": "Pong", "children": [{"template": "T/Ping"}]})");
    Engine e({assets.dir(), ""});
    // Placed in the initial scene, which must still be active after the failed load.
    GameObject::Create("Survivor");
    LogCapture log;
    Scenes().LoadScene("Bad");
    e.run(1);
    // At least one and not exactly one, because a failure inside a template may log lines of its
    // own before the scene's.
    ASSERT_GE(log.errorCount(), 1) << c.name;
    std::string line = log.texts(LogLevel::Error).back();  // the scene's own line comes last
    EXPECT_THAT(line, HasSubstr("Bad.json")) << c.name;
    EXPECT_THAT(line, HasSubstr(c.expected)) << c.name;
    EXPECT_NE(e.activeScene().FindRoot("Survivor"), nullptr) << c.name;
    // The cases that get as far as describing an object call its root "A", so finding one here
    // would mean a half-built scene had leaked into the old one.
    EXPECT_EQ(e.activeScene().FindRoot("A"), nullptr) << c.name;
}

// The numbers sit on particular limits. 4294967296 is 2^32, which would turn into 0 if cut to 32
// bits and then pass as a valid layer or index. 1e10 fits 64 bits but not an int, and 1e300 fits a
// double but not a float. Each nested object adds two JSON levels, itself and its children array,
// so 120 objects give 2 + 240 = 242 levels: under the text limit of 256, but over the object limit
// of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    ::testing::Values(
        BadData{"not json", R"({"objects": [)", "not valid JSON"},
        BadData{"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "A: unknown component type \"Nope\""},
        BadData{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": 1}]}]})",
                "A: Recorder.speed: unknown field"},
        BadData{"wrong field type", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": "x"}]}]})",
                "A: Recorder.counter: expected a whole number"},
        BadData{"unknown reference", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "other": {"ref": "ghost"}}]}]})",
                "Recorder.other: no object with id \"ghost\""},
        BadData{"unknown method", R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "Recorder",
                  "onPoke": [{"target": {"ref": "a"}, "component": "Recorder", "method": "Fly"}]}]}]})",
                "Recorder has no method \"Fly\""},
        BadData{"target lacks component", R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "Recorder",
                  "onPoke": [{"target": {"ref": "a"}, "component": "Pokable", "method": "PokeMe"}]}]}]})",
                "has no Pokable"},
        BadData{"unknown member", R"({"objects": [{"name": "A", "colour": 1}]})", "A: unknown member \"colour\""},
        BadData{"missing template", R"({"objects": [{"template": "T/Missing", "name": "A"}]})", "cannot be loaded"},
        BadData{"bad override path", R"({"objects": [{"template": "T/Thing", "name": "A", "overrides": [{"path": "Nope", "active": false}]}]})",
                "the template has no child \"Nope\""},
        BadData{"layer out of range", R"({"objects": [{"name": "A", "layer": 40}]})", "layer 40 is out of 0..31"},
        BadData{"layer beyond int", R"({"objects": [{"name": "A", "layer": 4294967296}]})",
                "A: \"layer\": the whole number 4294967296 is out of range"},
        BadData{"template includes itself", R"({"objects": [{"template": "T/Loop", "name": "A"}]})",
                "A: the template \"T/Loop\" cannot be loaded"},
        BadData{"templates include each other", R"({"objects": [{"template": "T/Ping", "name": "A"}]})",
                "A: the template \"T/Ping\" cannot be loaded"},
        BadData{"external index a text", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "other": {"ext": "x"}}]}]})",
                "A: Recorder.other: \"ext\" is a whole number"},
        BadData{"reference index beyond int", R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "Recorder", "peer": {"ref": "a", "index": 4294967296}}]}]})",
                "A: Recorder.peer: \"index\": the whole number 4294967296 is out of range"},
        BadData{"override index a text", R"({"objects": [{"template": "T/Thing", "name": "A", "overrides": [{"component": "Recorder", "index": "a"}]}]})",
                "A: an override \"index\" is a whole number"},
        BadData{"whole number 1e300", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": 1e300}]}]})",
                "A: Recorder.counter: expected a whole number in range, got 1e+300"},
        BadData{"whole number 1e10", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": 1e10}]}]})",
                "A: Recorder.counter: expected a whole number in range"},
        BadData{"float 1e300", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "amount": 1e300}]}]})",
                "A: Recorder.amount: the number 1e+300 is out of range"},
        BadData{"rotation 1e300", R"({"objects": [{"name": "A", "rotation": 1e300}]})", "A: rotation: the number 1e+300 is out of range"},
        BadData{"position 1e300", R"({"objects": [{"name": "A", "position": [0, 1e300]}]})", "A: position: the number 1e+300 is out of range"},
        BadData{"nested 100000 deep", nestedScene(100000), "nested deeper than 256 levels"},
        BadData{"objects nested 120 deep", nestedScene(120), "objects nest deeper than 100"}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in test names, so "not json"
        // becomes "not_json". The cast matters because isalnum is undefined for negative char
        // values.
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Loader, TemplateInstancesTakeOverridesAndResolveTheirOwnIds) {
    coretest::TempAssets assets;
    // The Recorder refers to "title", an id known only inside this template. The scene below has
    // no such id.
    assets.resource("Windows/Panel", R"({"name": "Panel", "id": "self",
        "components": [{"type": "Recorder", "label": "panel", "other": {"ref": "title"}}],
        "children": [{"name": "Title", "id": "title", "components": [{"type": "Recorder", "label": "title"}]}]})");
    // Two overrides with different targets: the first walks to the child "Title" by path, the
    // second has no path and so applies to the template's root.
    assets.scene("S", R"({"objects": [
        {"name": "Host", "id": "host"},
        {"template": "Windows/Panel", "id": "p", "name": "MyPanel", "position": [3, 0, 0],
         "overrides": [{"path": "Title", "component": "Recorder", "fields": {"counter": 9, "other": {"ref": "host"}}},
                       {"component": "Recorder", "fields": {"counter": 2}}]}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("S");
    e.run(1);
    GameObject* panel = e.activeScene().FindRoot("MyPanel");
    ASSERT_NE(panel, nullptr);
    auto* pr = panel->GetComponent<Recorder>();
    auto* tr = panel->transform()->Find("Title")->gameObject()->GetComponent<Recorder>();
    EXPECT_EQ(pr->counter, 2);
    // Ids in the template body are looked up within the instance, whereas ids in an override
    // belong to the scene that wrote it. Mixing the two scopes would leave one of these references
    // unresolved.
    EXPECT_EQ(pr->other.get(), tr->gameObject()) << "the template's own id";
    EXPECT_EQ(tr->counter, 9);
    EXPECT_EQ(tr->other->name(), "Host") << "an override resolves in the scene";
    // The position comes from the scene's own entry for the instance, next to its name, without
    // needing an override.
    EXPECT_FLOAT_EQ(panel->transform()->position().x, 3);
}

TEST(Loader, AnOverriddenSceneEventDropsTheTemplatesCallsAndTheirPendingTargets) {
    coretest::TempAssets assets;
    // Two calls aimed at Cap, which the scene's override must replace as a whole.
    assets.resource("Devices/Knob", R"({"name": "Knob", "id": "self",
        "components": [{"type": "Recorder", "label": "knob",
           "onPoke": [{"target": {"ref": "cap"}, "component": "Recorder", "method": "Poke"},
                      {"target": {"ref": "cap"}, "component": "Recorder", "method": "SetCounter", "arg": 3}]}],
        "children": [{"name": "Cap", "id": "cap", "components": [{"type": "Recorder", "label": "cap"}]}]})");
    // K stands before Dst in the file, so its override refers forward to an object described
    // later. The target can be filled in only after Dst has been read.
    assets.scene("S", R"({"objects": [
        {"template": "Devices/Knob", "name": "K",
         "overrides": [{"component": "Recorder", "fields": {"onPoke": [
           {"target": {"ref": "dst"}, "component": "Recorder", "method": "SetCounter", "arg": 7}]}}]},
        {"name": "Dst", "id": "dst", "components": [{"type": "Recorder", "label": "dst"}]}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("S");
    e.run(1);
    auto* knob = e.activeScene().FindRoot("K")->GetComponent<Recorder>();
    auto* dst = e.activeScene().FindRoot("Dst")->GetComponent<Recorder>();
    // The override replaces the list and does not append: two template calls and one override
    // leave one call, not three.
    ASSERT_EQ(knob->onPoke.calls().size(), 1u);
    // Were the template's postponed "cap" target still applied, it would land in slot 0 and this
    // call would point at Cap instead of Dst.
    EXPECT_EQ(knob->onPoke.calls()[0].target.get(), dst->gameObject());
    knob->onPoke.Invoke();
    EXPECT_EQ(dst->counter, 7);
}

TEST(Loader, SceneEventsCallWiredMethodsWithConstantAndDynamicArguments) {
    coretest::TempAssets assets;
    // "arg" fixes the argument in the data, while "dynamic" passes on whatever value Invoke
    // receives.
    assets.scene("S", R"({"objects": [
        {"name": "Src", "components": [{"type": "Recorder", "label": "src",
           "onPoke": [{"target": {"ref": "dst"}, "component": "Recorder", "method": "SetCounter", "arg": 12},
                      {"target": {"ref": "dst"}, "component": "Recorder", "method": "Poke"}],
           "onNumber": [{"target": {"ref": "dst"}, "component": "Recorder", "method": "SetCounter", "dynamic": true}]}]},
        {"name": "Dst", "id": "dst", "components": [{"type": "Recorder", "label": "dst"}]}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("S");
    e.run(1);
    auto* src = e.activeScene().FindRoot("Src")->GetComponent<Recorder>();
    auto* dst = e.activeScene().FindRoot("Dst")->GetComponent<Recorder>();
    int runtime = 0;
    // Added from code, beside the wired calls. One Invoke must reach both kinds.
    src->onPoke.AddListener([&] { ++runtime; });
    journal().clear();
    src->onPoke.Invoke();
    // Wired calls run in the order they are listed. The constant 12 shows up in the journal line
    // itself.
    EXPECT_THAT(journal(), ElementsAre("dst:SetCounter 12", "dst:Poke"));
    EXPECT_EQ(runtime, 1);
    src->onNumber.Invoke(33);
    EXPECT_EQ(dst->counter, 33);
    // A target destroyed later is skipped without an error.
    Destroy(dst->gameObject());
    // Ends the frame in which dst is destroyed. The pointer dst must not be used from here on, but
    // src lives on with its wired calls.
    e.run(1);
    LogCapture log;
    src->onPoke.Invoke();
    EXPECT_EQ(log.errorCount(), 0);
}

TEST(Loader, ProjectSettingsGiveLayersSortingLayersAndTheCollisionMatrix) {
    coretest::TempAssets assets;
    // Six names for indices 0 to 5, with an empty one at 3 that still takes its slot. The loop
    // adds L6 to L31, 32 in total, so the number in a generated name equals its index: L20 is
    // layer 20.
    std::string layers = R"(["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI")";
    for (int i = 6; i < 32; ++i) layers += ", \"L" + std::to_string(i) + "\"";
    layers += "]";
    assets.write("ProjectSettings.json", R"({"layers": )" + layers +
                     R"(, "sortingLayers": ["Back", "Default", "Front"], "ignoreCollisions": [["L20", "L30"]],
                        "fixedDeltaTime": 0.02, "gravity": [0, -20], "startScene": "Init"})");
    Engine e({assets.dir(), ""});
    auto& p = Project();
    EXPECT_EQ(p.NameToLayer("L20"), 20);
    EXPECT_FALSE(p.LayersCollide(20, 30));
    // The pair is listed once, as L20 then L30, but must hold in both directions.
    EXPECT_FALSE(p.LayersCollide(30, 20));
    EXPECT_TRUE(p.LayersCollide(20, 31));
    // The order is the zero-based place in the list: Back 0, Default 1, Front 2.
    EXPECT_EQ(p.SortingLayerOrder("Front"), 2);
    EXPECT_FLOAT_EQ(p.gravity.y, -20);
}
