// The logic blocks: the event sequencer, the conditions, and the exit and fall zones.
#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "engine/core/Log.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelFakes.h"
#include "game/level/devices/ConditionByObjects.h"
#include "game/level/devices/ConditionByObjects2.h"
#include "game/level/devices/ConditionBySymbolOrder.h"
#include "game/level/devices/EventSequencer.h"
#include "game/level/devices/ExitTrigger.h"
#include "game/level/devices/FallTrigger.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// ---- EventSequencer --------------------------------------------------------------------------

struct Sequencer : DevicesTest {
    EventSequencer* seq = nullptr;
    void make(int events) {
        seq = GameObject::Create("seq")->AddComponent<EventSequencer>();
        // All events are made before the first hook, since a vector that grows later may move its
        // elements.
        seq->events.resize(size_t(events));
        for (int i = 0; i < events; ++i) hook(seq->events[size_t(i)], std::to_string(i));
    }
    // Returns the whole journal and not only the entries of these calls, so a test clears it
    // between two rounds.
    std::vector<std::string> fire(int calls) {
        for (int i = 0; i < calls; ++i) seq->ExecuteNextEvent();
        return journal;
    }
};

TEST_F(Sequencer, RunsTheListThenWrapsOrHoldsTheLast) {
    make(3);
    EXPECT_THAT(fire(5), ElementsAre("0", "1", "2", "0", "1"));
    journal.clear();
    // Five calls over three events leave the next index at 2, so the second round needs a reset to
    // begin at the first event.
    seq->ResetNextIndex();
    seq->dontRepeat = true;
    EXPECT_THAT(fire(5), ElementsAre("0", "1", "2", "2", "2"));
}

TEST_F(Sequencer, NothingWhileTurnedOff) {
    make(2);
    seq->TurnOff();
    // Calls made while it is off are dropped and do not move the index: the first call after
    // TurnOn still fires event 0.
    EXPECT_THAT(fire(2), IsEmpty());
    seq->TurnOn();
    EXPECT_THAT(fire(1), ElementsAre("0"));
}

TEST_F(Sequencer, AnIndexOutsideTheListIsLoggedAndFiresNothing) {
    make(2);
    // With two events the valid indices are 0 and 1, so 2 is the first one outside the list.
    seq->nextIndex = 2;
    LogCapture log;
    EXPECT_THAT(fire(1), IsEmpty());
    EXPECT_TRUE(log.containsError("gameObject: seq, nextIndex: 2, events.Length: 2"));
    // The index is reported but not corrected, so it stays at 2 after the call.
    EXPECT_EQ(seq->nextIndex, 2);
}

TEST_F(Sequencer, AResetByAListenerRestartsFromTheFirstEvent) {
    make(3);
    seq->events[1].AddListener([this] { seq->ResetNextIndex(); });
    // After event 1 the reset has to win over the normal step forward. If the advance were written
    // after the listeners ran, the third entry would be "2".
    EXPECT_THAT(fire(4), ElementsAre("0", "1", "0", "1"));
}

TEST_F(Sequencer, ACallFromItsOwnEventIsRefused) {
    make(3);
    seq->events[0].AddListener([this] { seq->ExecuteNextEvent(); });
    LogCapture log;
    // The inner call is refused and does not use up a turn, so the second outer call fires event 1
    // and not event 2.
    EXPECT_THAT(fire(2), ElementsAre("0", "1"));
    // Only event 0 makes the inner call, so two outer calls leave one line.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Sequencer, ASequencerWiredToItselfInDataDoesNotRecurse) {
    make(1);
    // The same self-call made by component and method name, as scene data would do it. With a
    // single event each call wraps back to it, and the refusal keeps it from calling itself
    // without end.
    seq->events[0].addPersistent(seq->gameObject(), "EventSequencer", "ExecuteNextEvent");
    EXPECT_THAT(fire(2), ElementsAre("0", "0"));
}

// ---- ConditionByObjects ----------------------------------------------------------------------

struct Conditions : DevicesTest {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    void SetUp() override {
        a = GameObject::Create("a");
        b = GameObject::Create("b");
        // Both objects start inactive, so each test decides which activation completes the set.
        a->SetActive(false);
        b->SetActive(false);
    }
};

TEST_F(Conditions, RaisedWhenAnActivationLeavesEveryObjectActive) {
    auto* c = GameObject::Create("cond")->AddComponent<ConditionByObjects>();
    c->conditionObjects = {Ref<GameObject>(a), Ref<GameObject>(b)};
    hook(c->onCondition, "condition");
    // Activates the object and then tests the whole list. b is still inactive, so nothing is
    // raised yet.
    c->EnableConditionObject(a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_THAT(journal, IsEmpty());
    c->EnableConditionObject(b);
    EXPECT_THAT(journal, ElementsAre("condition"));

    c->DisableConditionObject(a);  // no test
    EXPECT_FALSE(a->activeSelf());
    // Activated directly and not through the condition, so all objects are active now but no test
    // has run.
    a->SetActive(true);
    GameObject* unlisted = GameObject::Create("unlisted");
    c->EnableConditionObject(unlisted);  // also tests
    // The condition is raised again each time a test finds it true. It does not stop after the
    // first time.
    EXPECT_THAT(journal, ElementsAre("condition", "condition"));

    c->TurnOff();
    c->EnableConditionObject(a);
    // All listed objects are active here, so only TurnOff explains why the count stays at 2.
    EXPECT_EQ(count("condition"), 2);
}

TEST_F(Conditions, AnEmptyEntryNeverHolds) {
    auto* c = GameObject::Create("cond")->AddComponent<ConditionByObjects>();
    c->conditionObjects = {Ref<GameObject>(a), Ref<GameObject>(nullptr)};
    hook(c->onCondition, "condition");
    LogCapture log;
    c->EnableConditionObject(a);
    EXPECT_THAT(journal, IsEmpty());
    // The empty entry counts as not active and is logged, so a list that has one can never raise
    // the condition.
    EXPECT_EQ(log.errorCount(), 1);
}

struct StateCase {
    const char* name;
    // For each object, whether it is active and then the state the condition asks for.
    bool aActive, aState, bActive, bState;
    bool emptyEntryFirst;
    // The one event expected: a check raises either the condition or the fail event, never both.
    const char* raised;
};
struct States : Conditions, ::testing::WithParamInterface<StateCase> {};

TEST_P(States, EveryObjectMustHaveItsState) {
    const StateCase& p = GetParam();
    a->SetActive(p.aActive);
    b->SetActive(p.bActive);
    auto* c = GameObject::Create("cond")->AddComponent<ConditionByObjects2>();
    // Put first, so the check has to go on past it to the real entries. Here an empty entry is
    // skipped, while ConditionByObjects lets it block the condition.
    if (p.emptyEntryFirst) c->conditionObjects.push_back({Ref<GameObject>(nullptr), true});
    c->conditionObjects.push_back({Ref<GameObject>(a), p.aState});
    c->conditionObjects.push_back({Ref<GameObject>(b), p.bState});
    hook(c->onCondition, "condition");
    hook(c->onFail, "fail");
    c->CheckCondition();
    EXPECT_THAT(journal, ElementsAre(p.raised));
}

INSTANTIATE_TEST_SUITE_P(Cases, States,
                         ::testing::Values(StateCase{"allAgree", true, true, false, false, false, "condition"},
                                           StateCase{"firstDiffers", false, true, false, false, false, "fail"},
                                           StateCase{"lastDiffers", true, true, true, false, false, "fail"},
                                           StateCase{"emptyEntrySkipped", true, true, false, false, true, "condition"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- ConditionBySymbolOrder ------------------------------------------------------------------

struct Symbols : DevicesTest {
    ConditionBySymbolOrder* lock = nullptr;
    void SetUp() override {
        lock = GameObject::Create("lock")->AddComponent<ConditionBySymbolOrder>();
        lock->symbolOrder = "ABC";
        hook(lock->onCondition, "condition");
        hook(lock->onCorrect, "correct");
        hook(lock->onError, "error");
    }
    std::vector<std::string> send(std::initializer_list<const char*> symbols) {
        for (const char* s : symbols) lock->SetSymbol(s);
        return journal;
    }
};

TEST_F(Symbols, TheWholeOrderRaisesConditionThenCorrect) {
    // The last symbol raises two events, the condition first and then the correct event that each
    // matching symbol raises.
    EXPECT_THAT(send({"A", "B", "C"}), ElementsAre("correct", "correct", "condition", "correct"));
    EXPECT_EQ(lock->current, "");
}

TEST_F(Symbols, AnErrorStartsAgainFromNothing) {
    // The wrong symbol throws away the A before it, so the next A counts as the first symbol of a
    // new try.
    EXPECT_THAT(send({"A", "X", "A"}), ElementsAre("correct", "error", "correct"));
    EXPECT_EQ(lock->current, "A");
}

TEST_F(Symbols, WithoutResetEveryLaterSymbolIsAnErrorUntilCleared) {
    lock->resetOnError = false;
    // B would be right after A, but the failed try is kept, so nothing sent after X can match.
    EXPECT_THAT(send({"A", "X", "B", "C"}), ElementsAre("correct", "error", "error", "error"));
    lock->ClearCurrent();
    journal.clear();
    // A symbol may hold more than one character. "AB" matches the start of the order and counts as
    // one correct step, and "C" then completes it.
    EXPECT_THAT(send({"AB", "C"}), ElementsAre("correct", "condition", "correct"));
}

TEST_F(Symbols, ASequenceLongerThanTheOrderIsAnError) {
    lock->resetOnError = false;
    EXPECT_THAT(send({"ABC"}), ElementsAre("condition", "correct"));
    journal.clear();
    // Set by hand, because completing the order clears the sequence. Adding D makes it one longer
    // than the order.
    lock->current = "ABC";
    EXPECT_THAT(send({"D"}), ElementsAre("error"));
}

// ---- ExitTrigger and FallTrigger -------------------------------------------------------------

using leveltest::FakeLevel;

TEST_F(DevicesTest, ExitAndFallRaiseTheHubsEvents) {
    FakeLevel level;
    int exits = 0;
    std::vector<PellixFailType> fails;
    level.hub.onPellixExit().add([&] { ++exits; });
    level.hub.onPellixFailStart().add([&](PellixFailType t) { fails.push_back(t); });
    GameObject* g = GameObject::Create("zones");
    auto* exit = g->AddComponent<ExitTrigger>();
    auto* fall = g->AddComponent<FallTrigger>();
    exit->Configurate(&level);
    fall->Configurate(&level);

    // Opened after Configurate, so the info lines checked below come from the two calls alone.
    LogCapture log;
    exit->PellixExit();
    fall->PellixFalls();
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(fails, ElementsAre(PellixFailType::pellixFalls));
    EXPECT_THAT(log.texts(LogLevel::Info), ElementsAre("Pellix falls"));
}

TEST_F(DevicesTest, UnconfiguredExitAndFallLogAndDoNothing) {
    GameObject* g = GameObject::Create("zones");
    LogCapture log;
    g->AddComponent<ExitTrigger>()->PellixExit();
    g->AddComponent<FallTrigger>()->PellixFalls();
    EXPECT_EQ(log.errorCount(), 2);
    // The info line is missing too, so the fall zone finds out that it has no level before it
    // reports a fall.
    EXPECT_FALSE(log.contains("Pellix falls"));
}

TEST_F(DevicesTest, ExitIsReachedFromSceneEventData) {
    FakeLevel level;
    int exits = 0;
    level.hub.onPellixExit().add([&] { ++exits; });
    GameObject* g = GameObject::Create("exit");
    g->AddComponent<ExitTrigger>()->Configurate(&level);
    SceneEvent<> sensor;
    // Binds by component and method name, so renaming either one breaks this link at run time and
    // not when compiling.
    sensor.addPersistent(g, "ExitTrigger", "PellixExit");
    sensor.Invoke();
    EXPECT_EQ(exits, 1);
}

}  // namespace
