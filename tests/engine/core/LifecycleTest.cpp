/*
 * Checks when component callbacks run, when objects die, and what survives a scene change or a
 * copy. A test builds an Engine, creates objects or loads assets, then steps whole frames with
 * run(n). Most results are read from journal(), a log shared by the whole process to which
 * recorders and scene listeners append, so its order is the order of events. Because that log
 * outlives a test, the fixture empties it first. Scene loads and destruction take effect during a
 * later run, so tests step a frame before looking at their results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "TempAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using coretest::journal;
using coretest::Recorder;
using ::testing::ElementsAre;

namespace {
// Holds no engine itself: a test that needs asset files must build them before its Engine, whose
// constructor takes their folder.
struct Lifecycle : ::testing::Test {
    void SetUp() override { journal().clear(); }
};

Recorder* addRecorder(GameObject* g, const std::string& label) {
    // The label must be set before Awake, which runs inside AddComponent; set it through a template.
    auto* r = g->AddComponent<Recorder>();
    // On an active object Awake and OnEnable have already been journalled as "r", the default
    // label, by the time this assignment runs. Only later callbacks carry the given label, so
    // tests that pass another one clear the journal before comparing it.
    r->label = label;
    return r;
}
}  // namespace

TEST_F(Lifecycle, AddComponentRunsAwakeAndOnEnableInsideTheCallAndStartBeforeTheFirstUpdate) {
    Engine e;
    GameObject* g = GameObject::Create("A");
    auto* r = g->AddComponent<Recorder>();
    EXPECT_THAT(journal(), ElementsAre("r:Awake", "r:OnEnable"));
    e.run(1);
    EXPECT_THAT(journal(), ElementsAre("r:Awake", "r:OnEnable", "r:Start"));
    // Updates leave no journal line, so the counter is what shows that the frame which ran Start
    // also ran one update.
    EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivatedAndDisableStopsUpdates) {
    Engine e;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    // Switched off before the recorder is added. The child's own flag is untouched, so it is the
    // inactive parent alone that holds Awake back.
    parent->SetActive(false);
    auto* r = addRecorder(child, "r");
    EXPECT_TRUE(journal().empty());
    e.run(2);
    EXPECT_EQ(r->updates, 0);
    parent->SetActive(true);
    // Activation delivers the two postponed callbacks inside SetActive. Start is still absent
    // because it waits for the next frame.
    EXPECT_THAT(journal(), ElementsAre("r:Awake", "r:OnEnable"));
    e.run(1);
    EXPECT_EQ(r->updates, 1);
    // Disables the component while its object stays active. Three more frames leave the counter at
    // 1, the single update from before.
    r->setEnabled(false);
    e.run(3);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(journal().back(), "r:OnDisable");
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    Engine e;
    GameObject* g = GameObject::Create("A");
    GameObject* child = GameObject::Create("B", g->transform());
    addRecorder(g, "a");
    addRecorder(child, "b");
    // Ref can be tested after its target is gone, whereas the raw pointers g and child must not be
    // used after the run below. The second Ref watches a component on the child, to show that
    // destroying a parent reaches down the tree.
    Ref<GameObject> ref(g);
    Ref<Recorder> childRec(child->GetComponent<Recorder>());
    journal().clear();
    Destroy(g);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(journal().empty());
    e.run(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRec);
    // The doomed objects still get their Start in this last frame. Teardown then goes parent
    // first, and finishes OnDisable and OnDestroy on one object before it moves to the next.
    EXPECT_THAT(journal(), ElementsAre("a:Start", "b:Start", "a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy"));
}

TEST_F(Lifecycle, InterfacesAreFoundOnObjectsParentsAndChildrenInOrder) {
    Engine e;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    auto* p1 = mid->AddComponent<coretest::Pokable>();
    auto* p2 = leaf->AddComponent<coretest::Pokable>();
    auto* p3 = hidden->AddComponent<coretest::Pokable>();
    hidden->SetActive(false);
    // The search begins at the object itself: leaf has its own Pokable, so the answer is p2 and
    // not p1 from its parent.
    EXPECT_EQ(leaf->GetComponentInParent<coretest::IPokable>(), p2);
    EXPECT_EQ(root->GetComponentInChildren<coretest::IPokable>(), p1);
    EXPECT_THAT(root->GetComponentsInChildren<coretest::IPokable>(), ElementsAre(p1, p2));
    // The order is depth first. mid's child leaf comes before mid's sibling hidden, where a
    // level-by-level walk would give p1, p3, p2. Passing true adds components on inactive objects.
    EXPECT_THAT(root->GetComponentsInChildren<coretest::IPokable>(true), ElementsAre(p1, p2, p3));
    EXPECT_THAT(FindObjectsOfType<coretest::IPokable>(), ElementsAre(p1, p2));
    EXPECT_EQ(mid->GetComponent<coretest::IPokable>(), p1);
}

TEST_F(Lifecycle, SceneChangeOrderIsDestroyUnloadCreateActiveChangedLoadedThenStart) {
    coretest::TempAssets assets;
    assets.scene("Two", R"({"objects": [{"name": "N", "components": [{"type": "Recorder", "label": "new"}]}]})");
    Engine e({assets.dir(), ""});
    addRecorder(GameObject::Create("O"), "old");
    // Lets the old recorder get its Start over with, so that line is wiped by the clear below and
    // cannot mix with the scene change.
    e.run(1);
    journal().clear();
    // The listeners write to the same journal as the components, which is what lets one comparison
    // fix the order between the two.
    Scenes().sceneUnloaded.add([](Scene& s) { journal().push_back("unloaded " + s.name()); });
    // The previous scene arrives as a name, not as a Scene: its unloading has already been
    // reported when this event fires.
    Scenes().activeSceneChanged.add([](const std::string& from, Scene& to) { journal().push_back("active " + from + "->" + to.name()); });
    Scenes().sceneLoaded.add([](Scene& s) { journal().push_back("loaded " + s.name()); });
    Scenes().LoadScene("Two");
    // LoadScene only requests the change. The initial scene, named "Untitled", stays active until
    // the next frame.
    EXPECT_EQ(Scenes().activeSceneName(), "Untitled");
    e.run(1);
    // The label "new" already appears in Awake, so the loader fills the fields before it wakes the
    // object. Start is missing here and comes one frame later.
    EXPECT_THAT(journal(), ElementsAre("old:OnDisable", "old:OnDestroy", "unloaded Untitled", "new:Awake", "new:OnEnable",
                                       "active Untitled->Two", "loaded Two"));
    e.run(1);
    EXPECT_EQ(journal().back(), "new:Start");
}

TEST_F(Lifecycle, PersistentObjectsAndWhatIsMovedUnderThemSurviveASceneChange) {
    coretest::TempAssets assets;
    assets.scene("Next", R"({"objects": []})");
    Engine e({assets.dir(), ""});
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    GameObject* moved = GameObject::Create("Moved");
    // Only keeper was marked persistent. Its new child changes scene by being attached, while
    // "Gone" stays behind as the counterexample.
    moved->transform()->SetParent(keeper->transform());
    Ref<GameObject> gone(GameObject::Create("Gone"));
    Ref<GameObject> movedRef(moved);
    Scenes().LoadScene("Next");
    e.run(1);
    EXPECT_FALSE(gone);
    ASSERT_TRUE(movedRef);
    EXPECT_EQ(movedRef->scene(), &e.persistentScene());
    EXPECT_EQ(FindGameObject("Keeper/Moved"), moved);
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopies) {
    coretest::TempAssets assets;
    assets.resource("Things/Box", R"({"name": "Box", "id": "box",
        "components": [{"type": "Recorder", "label": "box", "counter": 3, "other": {"ref": "lid"}}],
        "children": [{"name": "Lid", "id": "lid"}]})");
    Engine e({assets.dir(), ""});
    GameObject* tmpl = Resources::Load("Things/Box");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(journal().empty()) << "a template receives no callbacks";
    tmpl->GetComponent<Recorder>()->counter = 7;  // templates stay editable for the run
    GameObject* copy = Instantiate(tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), std::string("Box") + kCloneSuffix);
    auto* r = copy->GetComponent<Recorder>();
    // The file says 3, so 7 proves the copy is taken from the loaded template and not read again
    // from disk.
    EXPECT_EQ(r->counter, 7);
    // The copy's reference must lead to its own Lid. Pointing at the template's Lid would tie
    // every instance to one shared object.
    EXPECT_EQ(r->other.get(), copy->transform()->Find("Lid")->gameObject());
    EXPECT_THAT(journal(), ElementsAre("box:Awake", "box:OnEnable"));
    EXPECT_EQ(copy->scene(), &e.activeScene());
}

TEST_F(Lifecycle, InstantiateKeepsReferencesToObjectsOutsideTheCopiedTree) {
    // A spawner's hazard in the level that points at level objects, inside and outside itself.
    coretest::TempAssets assets;
    assets.scene("Level", R"({"objects": [
        {"name": "Goal", "id": "goal"},
        {"name": "Wall", "id": "wall"},
        {"name": "Hazard", "id": "hazard", "active": false,
         "components": [{"type": "Recorder", "label": "hazard", "other": {"ref": "goal"},
                         "list": [{"ref": "wall"}, {"ref": "spike"}, {"ref": "goal"}]}],
         "children": [{"name": "Spike", "id": "spike"}]}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("Level");
    e.run(1);
    GameObject* hazard = e.activeScene().FindRoot("Hazard");
    ASSERT_NE(hazard, nullptr);
    // Captures from before the first copy to the end of the test, so the final count covers both
    // Instantiate calls.
    LogCapture log;
    GameObject* copy = Instantiate(hazard);
    ASSERT_NE(copy, nullptr) << (log.errorCount() ? log.texts(LogLevel::Error).back() : "");
    auto* r = copy->GetComponent<Recorder>();
    EXPECT_EQ(r->other.get(), e.activeScene().FindRoot("Goal"));
    ASSERT_EQ(r->list.size(), 3u);
    EXPECT_EQ(r->list[0].get(), e.activeScene().FindRoot("Wall"));
    EXPECT_EQ(r->list[1].get(), copy->transform()->Find("Spike")->gameObject()) << "an inner reference points at the copy";
    EXPECT_EQ(r->list[2].get(), r->other.get()) << "one outside object listed once";

    // An outside object destroyed before the copy is made reads as null in the copy.
    Destroy(e.activeScene().FindRoot("Wall"));
    // Destruction waits for the end of a frame. Without this step Wall would still be there when
    // the second copy is made.
    e.run(1);
    GameObject* second = Instantiate(hazard);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetComponent<Recorder>()->list[0]);
    EXPECT_EQ(second->GetComponent<Recorder>()->other.get(), e.activeScene().FindRoot("Goal"));
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(Lifecycle, ApplicationPauseAndFocusReachActiveComponents) {
    struct PauseWatcher : Recorder {};
    Engine e;
    GameObject* g = GameObject::Create("A");
    // Adds 1 for true and subtracts 1 for false, so a result of 1 or -1 gives the direction of the
    // change, and 0 means no call here.
    struct Counter : Behaviour {
        const char* typeName() const override { return "Counter"; }
        int paused = 0, focus = 0;
        void OnApplicationPause(bool p) override { paused += p ? 1 : -1; }
        void OnApplicationFocus(bool f) override { focus += f ? 1 : -1; }
    };
    auto* c = g->AddComponent<Counter>();
    GameObject* off = GameObject::Create("Off");
    auto* c2 = off->AddComponent<Counter>();
    off->SetActive(false);
    e.SetApplicationPaused(true);
    e.SetApplicationFocus(false);
    // No frame is run: the engine delivers both notifications inside the setter calls, and skips
    // the component on the inactive object.
    EXPECT_EQ(c->paused, 1);
    EXPECT_EQ(c->focus, -1);
    EXPECT_EQ(c2->paused, 0);
}
