/*
 * Checks the key-value stores Options and Wallet, which keep their items in order as text and save
 * the whole list as one JSON entry in Prefs. Most tests follow one cycle: put a text into Prefs or
 * leave it empty, build a store, which loads at construction, then change a value and compare the
 * saved JSON exactly. A restart is played by building a second store over the same Prefs. The two
 * stores treat defaults differently: Options adds the missing ones to what was stored, while
 * Wallet uses its defaults just when nothing readable is stored.
 */
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameCoreFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/Options.h"
#include "game/core/Wallet.h"

using engine::Prefs;
using ::testing::ElementsAre;
using gamecoretest::StoreTest;

namespace {

// Records each event with the stored text as the handler saw it.
struct EventLog {
    std::vector<std::string> keys;
    std::vector<std::string> storedAtEvent;
    // The handler keeps a pointer to this log, so the log must stay where it is and must not be
    // gone when the store next raises an event.
    void attach(IActiveStorage& store, const std::string& entry) {
        store.onItemUpdated().add([this, entry](const std::string& key) {
            keys.push_back(key);
            // Reading the entry inside the handler is what shows that the write comes before the
            // event; reading it after SetValue returned could not tell the two orders apart.
            storedAtEvent.push_back(Prefs::GetString(entry));
        });
    }
};

}  // namespace

TEST_F(StoreTest, OptionsFirstRunWritesNothingUntilTheFirstChangeThenEverything) {
    engine::LogCapture log;
    Options options;
    EXPECT_TRUE(log.contains("Загружаем из хранилища Options: "));
    EXPECT_FALSE(Prefs::HasKey("Options"));
    EXPECT_TRUE(options.GetValue<bool>("Music"));
    EXPECT_EQ(options.GetValue<int>("MaxHearts"), 3);
    EXPECT_EQ(options.GetValue<double>("HeartRestoreTime"), 30.0);

    // One change saves the full list. Sound becomes "False" in its old place, while the untouched
    // Music keeps the default's own spelling, "true".
    options.SetValue("Sound", false);
    EXPECT_EQ(Prefs::GetString("Options"),
              R"({"items":[{"key":"Music","value":"true"},{"key":"Sound","value":"False"},)"
              R"({"key":"MaxHearts","value":"3"},{"key":"HeartRestoreTime","value":"30"}]})");
}

TEST_F(StoreTest, OptionsMergeTheMissingDefaultsAfterTheStoredItems) {
    // Language is not a default and Sound differs from its default, so both must survive the
    // merge. Music, MaxHearts and HeartRestoreTime are then added behind them, and a new key such
    // as UseHearts goes last.
    Prefs::SetString("Options", R"({"items":[{"key":"Language","value":"Русский"},{"key":"Sound","value":"False"}]})");
    Options options;
    EXPECT_EQ(options.GetValue<std::string>("Language"), "Русский");
    EXPECT_FALSE(options.GetValue<bool>("Sound"));
    EXPECT_TRUE(options.GetValue<bool>("Music"));

    options.SetValue("UseHearts", true);
    EXPECT_EQ(Prefs::GetString("Options"),
              R"({"items":[{"key":"Language","value":"Русский"},{"key":"Sound","value":"False"},)"
              R"({"key":"Music","value":"true"},{"key":"MaxHearts","value":"3"},)"
              R"({"key":"HeartRestoreTime","value":"30"},{"key":"UseHearts","value":"True"}]})");
}

TEST_F(StoreTest, AStoredWalletReplacesItsDefaultsEntirely) {
    {
        Wallet fresh(nullptr, nullptr);
        EXPECT_EQ(fresh.GetValue<int>("Hearts"), 3);
        EXPECT_TRUE(fresh.IsHeartsEnough());
        fresh.SetValue("Hearts", 2);
        EXPECT_EQ(Prefs::GetString("Wallet"), R"({"items":[{"key":"Hearts","value":"2"}]})");
    }
    // The stored text has no Hearts item. The default of 3 is not merged in, so Hearts reads as 0
    // and IsHeartsEnough turns false.
    Prefs::SetString("Wallet", R"({"items":[{"key":"RewardedCounter","value":"4"}]})");
    Wallet stored(nullptr, nullptr);
    EXPECT_EQ(stored.GetValue<int>("RewardedCounter"), 4);
    EXPECT_EQ(stored.GetValue<int>("Hearts"), 0);
    EXPECT_FALSE(stored.IsHeartsEnough());
}

TEST_F(StoreTest, SetValueReplacesInPlaceAndAppendsNewKeys) {
    Wallet wallet(nullptr, nullptr);
    wallet.SetValue("RewardedCounter", 1);
    wallet.SetValue("FirstRunDate", 1700000000.25);
    // Hearts is already the first item from the defaults, so it changes there, although two other
    // keys were set before it. RewardedCounter likewise keeps its second place when it goes from 1
    // to 2.
    wallet.SetValue("Hearts", 5);
    wallet.SetValue("RewardedCounter", 2);
    std::vector<std::string> keys;
    for (const auto& item : wallet.ToList()) keys.push_back(item.key + "=" + item.value);
    EXPECT_THAT(keys, ElementsAre("Hearts=5", "RewardedCounter=2", "FirstRunDate=1700000000.25"));
    EXPECT_EQ(wallet.ToJSON(), Prefs::GetString("Wallet"));
}

// One value type: how to write it under the key "v", the exact text expected in the store, and a
// check that the typed read gives the value back.
struct TextCase {
    const char* label;
    std::function<void(IActiveStorage&)> write;
    const char* stored;
    std::function<bool(const IActiveStorage&)> readsBack;
};

class StoreTextForms : public StoreTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(StoreTextForms, EachTypeIsStoredAsTextAndReadsBackAcrossARestart) {
    const TextCase& c = GetParam();
    {
        Options options;
        c.write(options);
    }
    // The first store is gone by now, so this one can know the value just from the saved text.
    Options restarted;
    EXPECT_EQ(restarted.GetValueText("v"), std::optional<std::string>(c.stored));
    EXPECT_TRUE(c.readsBack(restarted));
}

// Both 0.1 and 0.1f are expected as "0.1", so a float must be formatted at its own precision;
// widened to double first, it would show extra digits. The labels become test names, which Google
// Test requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Types, StoreTextForms,
    ::testing::Values(
        TextCase{"BoolTrue", [](IActiveStorage& s) { s.SetValue("v", true); }, "True",
                 [](const IActiveStorage& s) { return s.GetValue<bool>("v"); }},
        TextCase{"BoolFalse", [](IActiveStorage& s) { s.SetValue("v", false); }, "False",
                 [](const IActiveStorage& s) { return !s.GetValue<bool>("v"); }},
        TextCase{"NegativeInt", [](IActiveStorage& s) { s.SetValue("v", -7); }, "-7",
                 [](const IActiveStorage& s) { return s.GetValue<int>("v") == -7; }},
        TextCase{"Long", [](IActiveStorage& s) { s.SetValue("v", 1LL << 40); }, "1099511627776",
                 [](const IActiveStorage& s) { return s.GetValue<long>("v") == (1L << 40); }},
        TextCase{"DoubleExact", [](IActiveStorage& s) { s.SetValue("v", 1700000123.456789); }, "1700000123.456789",
                 [](const IActiveStorage& s) { return s.GetValue<double>("v") == 1700000123.456789; }},
        TextCase{"DoubleFraction", [](IActiveStorage& s) { s.SetValue("v", 0.1); }, "0.1",
                 [](const IActiveStorage& s) { return s.GetValue<double>("v") == 0.1; }},
        TextCase{"Float", [](IActiveStorage& s) { s.SetValue("v", 0.1f); }, "0.1",
                 [](const IActiveStorage& s) { return s.GetValue<float>("v") == 0.1f; }},
        TextCase{"Text", [](IActiveStorage& s) { s.SetValue("v", std::string("Français")); }, "Français",
                 [](const IActiveStorage& s) { return s.GetValue<std::string>("v") == "Français"; }}),
    [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.label); });

TEST_F(StoreTest, BooleansReadWhateverTheirCaseAndMissingKeysReadAsZero) {
    // The value of "b" has blanks around it as well as capitals, so reading a boolean has to trim
    // the text and ignore case.
    Prefs::SetString("Options", R"({"items":[{"key":"a","value":"true"},{"key":"b","value":" TRUE "},{"key":"c","value":"False"}]})");
    Options options;
    EXPECT_TRUE(options.GetValue<bool>("a"));
    EXPECT_TRUE(options.GetValue<bool>("b"));
    EXPECT_FALSE(options.GetValue<bool>("c"));
    EXPECT_FALSE(options.GetValue<bool>("UseHearts"));
    EXPECT_EQ(options.GetValue<int>("Missing"), 0);
    EXPECT_EQ(options.GetValue<double>("Missing"), 0.0);
    EXPECT_EQ(options.GetValue<std::string>("Language"), "");
    // GetValue gives 0, false or an empty string for a missing key; GetValueText returns an empty
    // optional and so tells a missing key from a stored zero.
    EXPECT_FALSE(options.GetValueText("Missing").has_value());
}

TEST_F(StoreTest, AValueOfTheWrongKindIsLoggedAndReadsAsZero) {
    Prefs::SetString("Options", R"({"items":[{"key":"n","value":"abc"},{"key":"b","value":"3"},{"key":"big","value":"99999999999"}]})");
    Options options;
    engine::LogCapture log;
    EXPECT_EQ(options.GetValue<int>("n"), 0);
    EXPECT_EQ(options.GetValue<double>("n"), 0.0);
    EXPECT_FALSE(options.GetValue<bool>("b"));
    EXPECT_EQ(options.GetValue<int>("big"), 0);
    EXPECT_EQ(options.GetValue<long long>("big"), 99999999999LL);
    // The four errors are "abc" as int, "abc" as double, "3" as bool, and 99999999999 as int,
    // which is beyond the range of a 32-bit int. The same text fits a long long and logs nothing.
    EXPECT_EQ(log.errorCount(), 4);
}

TEST_F(StoreTest, EventsFollowTheWriteAndSilentChangesRaiseNone) {
    Options options;
    EventLog events;
    events.attach(options, "Options");
    options.SetValue("Music", false);
    // A silent change skips the event but not the write: the text seen at the later Language event
    // already holds Sound as "False".
    options.SetValue("Sound", false, /*silent*/ true);
    // A bare string literal converts to bool more readily than to std::string, so SetValue needs
    // an overload that takes it as text. The last check of this test would catch "True" being
    // stored here.
    options.SetValue("Language", "English");
    EXPECT_THAT(events.keys, ElementsAre("Music", "Language"));
    EXPECT_THAT(events.storedAtEvent[0], ::testing::HasSubstr(R"({"key":"Music","value":"False"})"));
    EXPECT_THAT(events.storedAtEvent[1], ::testing::HasSubstr(R"({"key":"Sound","value":"False"})"));
    EXPECT_THAT(Prefs::GetString("Options"), ::testing::HasSubstr(R"({"key":"Language","value":"English"})"));
}

TEST_F(StoreTest, ClearDropsTheEntryAndTheItemsSoTheStoreReadsAsOnAFirstRun) {
    {
        Options options;
        options.SetValue("Music", false);
        options.SetValue("Language", std::string("Deutsch"));
        options.Clear();
        EXPECT_FALSE(Prefs::HasKey("Options"));
        EXPECT_TRUE(options.GetValue<bool>("Music"));
        EXPECT_EQ(options.GetValue<std::string>("Language"), "");
        // The next write after Clear saves the defaults again, with Music back at "true" and
        // without Language, just as the first change on an empty store does.
        options.SetValue("Sound", true);
        EXPECT_EQ(Prefs::GetString("Options"),
                  R"({"items":[{"key":"Music","value":"true"},{"key":"Sound","value":"True"},)"
                  R"({"key":"MaxHearts","value":"3"},{"key":"HeartRestoreTime","value":"30"}]})");
    }
    Wallet wallet(nullptr, nullptr);
    wallet.SetValue("Hearts", 0);
    wallet.SetValue("RewardedCounter", 9);
    wallet.Clear();
    EXPECT_FALSE(Prefs::HasKey("Wallet"));
    EXPECT_EQ(wallet.GetValue<int>("Hearts"), 3);
    EXPECT_EQ(wallet.GetValue<int>("RewardedCounter"), 0);
    // With the entry removed, a new wallet takes its defaults. Had Clear saved an empty list
    // instead, Hearts would read as 0 here.
    Wallet restarted(nullptr, nullptr);
    EXPECT_EQ(restarted.GetValue<int>("Hearts"), 3);
}

class UnreadableStoreEntry : public StoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableStoreEntry, IsLoggedKeptAsideAndNotSilentlyReplaced) {
    const std::string damaged = GetParam();
    // The damaged text is in place before the store is built, because loading happens in the
    // constructor. The store then works from its defaults and the old text is kept under
    // "Options.unreadable", where the next save does not overwrite it.
    Prefs::SetString("Options", damaged);
    engine::LogCapture log;
    Options options;
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_TRUE(log.containsError("Options.unreadable"));
    EXPECT_TRUE(options.GetValue<bool>("Music"));
    options.SetValue("Music", false);
    EXPECT_EQ(Prefs::GetString("Options.unreadable"), damaged);
    EXPECT_THAT(Prefs::GetString("Options"), ::testing::HasSubstr(R"({"key":"Music","value":"False"})"));
}

// The texts fail at different depths: cut-off JSON, no JSON, a root that is not an object, items
// that is not an array, a key that is a number, and a value that is a boolean instead of a string.
// One bad item makes the whole entry unreadable.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableStoreEntry,
                         ::testing::Values("{\"items\":[{\"key\":\"Music\"", "not json", "[1,2]", R"({"items":5})",
                                           R"({"items":[{"key":1,"value":"x"}]})", R"({"items":[{"key":"Music","value":false}]})"));

TEST_F(StoreTest, AnIntegerWhereTheWalletTextBelongsIsKeptAside) {
    Prefs::SetInt("Wallet", 5);
    engine::LogCapture log;
    Wallet wallet(nullptr, nullptr);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(wallet.GetValue<int>("Hearts"), 3);
    wallet.SetValue("Hearts", 2);
    // The entry kept aside retains its kind: it is read back as an integer and not as text.
    EXPECT_EQ(Prefs::GetInt("Wallet.unreadable"), 5);
}

TEST_F(StoreTest, WithoutHeartsInUseAddHeartChangesNothing) {
    Options options;
    Wallet wallet(&options, nullptr);
    EventLog events;
    events.attach(wallet, "Wallet");
    // UseHearts is not among the default options and so reads as false. AddHeart then returns 1,
    // which is not the heart count, and leaves the wallet without a write or an event.
    EXPECT_EQ(wallet.AddHeart(-1), 1);
    EXPECT_EQ(wallet.GetValue<int>("Hearts"), 3);
    EXPECT_TRUE(wallet.IsHeartsEnough());
    EXPECT_TRUE(events.keys.empty());
    EXPECT_FALSE(Prefs::HasKey("Wallet"));
}

TEST_F(StoreTest, TheResetProgressPseudoKeyIsRaisedWithoutStoringAnything) {
    Options options;
    EventLog events;
    events.attach(options, "Options");
    // The event is raised directly and not through SetValue, so handlers see the key although no
    // item of that name exists.
    options.onItemUpdated()("ResetProgress");
    EXPECT_THAT(events.keys, ElementsAre("ResetProgress"));
    EXPECT_FALSE(Prefs::HasKey("Options"));
    EXPECT_FALSE(options.GetValueText("ResetProgress").has_value());
}
