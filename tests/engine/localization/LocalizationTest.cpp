/*
 * Checks how Localization loads a language table, picks the starting language, matches languages
 * and looks up terms. The starting language comes from the environment, so DeviceLocale sets the
 * variables before an Engine is built and restores them afterwards. The fixture then loads a small
 * table held in memory, while the later tests use their own engines with the shipped table or with
 * broken ones. LogCapture counts the errors that bad input must produce.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/CaseMapping.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TempAssets.h"
#include "engine/localization/Localization.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// The raw string needs the json delimiter because the text itself contains a closing parenthesis
// followed by a quote, in "Portuguese (Brazil)", which would end a plain raw string. Korean is
// disabled, and some languages have no nativeName; the tests below rely on both.
const char* kTable = R"json({
  "languages": [
    {"name": "English", "code": "en"},
    {"name": "Russian", "code": "ru", "nativeName": "Русский"},
    {"name": "Chinese", "code": "zh", "nativeName": "中文"},
    {"name": "Portuguese (Brazil)", "code": "pt-BR"},
    {"name": "Korean", "code": "ko", "enabled": false}
  ],
  "terms": {
    "text_Hello": {"en": "Hello", "ru": "Привет", "zh": "你好"},
    "text_Blank": {"en": ""}
  }
})json";

/// Sets the locale variables the device language is read from, and puts them back.
class DeviceLocale {
public:
    // Clears all four variables before setting LANG, since a leftover value in one of the others
    // could decide the language instead. A null lang leaves all of them unset.
    explicit DeviceLocale(const char* lang) {
        for (const char* v : kVars) {
            const char* old = std::getenv(v);
            // The value is copied into a string because the pointer from getenv may not survive
            // the unsetenv below. nullopt records that the variable did not exist, so the
            // destructor removes it instead of setting it to an empty value.
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
        if (lang) setenv("LANG", lang, 1);
    }
    ~DeviceLocale() {
        for (auto& [v, old] : saved_) {
            if (old) setenv(v, old->c_str(), 1);
            else unsetenv(v);
        }
    }

private:
    static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The names are string literals from kVars, so keeping bare pointers to them is enough.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class LocalizationTest : public ::testing::Test {
protected:
    // Member order matters: the locale is set before the engine is built, and loc is fetched once
    // the engine exists. Destruction runs the other way, so the environment is restored last.
    DeviceLocale locale{"en_GB.UTF-8"};
    Engine engine;
    Localization& loc = Localization::Get();
    void SetUp() override { ASSERT_TRUE(loc.LoadJson(Json::parse(kTable), "test table")); }
};

}  // namespace

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguage) {
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(loc.Translate("text_Hello"), "Hello");
    ASSERT_TRUE(loc.SetLanguage("Russian"));
    EXPECT_EQ(loc.CurrentLanguageCode(), "ru");
    EXPECT_EQ(loc.Translate("text_Hello"), "Привет");
    // The second argument names a language for this one call, in place of the current Russian.
    EXPECT_EQ(loc.Translate("text_Hello", "zh"), "你好");
}

TEST_F(LocalizationTest, MissingTermOrTextTranslatesToNothing) {
    EXPECT_EQ(loc.Translate("text_Nowhere"), std::nullopt);
    EXPECT_EQ(loc.Translate("text_Blank"), "");  // present but empty is not missing
    // The term has no Russian text, and the lookup does not fall back to the English entry.
    loc.SetLanguage("ru");
    EXPECT_EQ(loc.Translate("text_Blank"), std::nullopt);
}

TEST_F(LocalizationTest, LanguagesMatchByNameOrCodeIgnoringRegionsAndCase) {
    struct Case {
        const char* query;
        bool discardRegion;
        bool skipDisabled;
        bool found;
    };
    // Dropping the region lets "en-US" and "en_US" match "en", and "pt" match "pt-BR"; with
    // regions kept, "en-US" finds nothing while an exact "pt-BR" still does. The same holds for
    // names with a region in parentheses. Korean is found when disabled languages are not skipped.
    const Case cases[] = {
        {"English", true, true, true},    {"en", true, true, true},        {"EN", true, true, true},
        {"en-US", true, true, true},      {"en_US", true, true, true},     {"en-US", false, true, false},
        {"English (Canada)", true, true, true}, {"Portuguese", true, true, true}, {"pt", true, true, true},
        {"pt-BR", false, true, true},     {"Korean", true, true, false},   {"Korean", true, false, true},
        {"ko-KR", true, false, true},     {"German", true, true, false},   {"", true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loc.HasLanguage(c.query, true, c.discardRegion, c.skipDisabled), c.found)
            << c.query << " region " << c.discardRegion << " disabled " << c.skipDisabled;
}

TEST_F(LocalizationTest, SetLanguageByNameOrCodeSkipsDisabledAndUnknown) {
    int changes = 0;
    loc.onLanguageChanged.add([&] { ++changes; });
    EXPECT_TRUE(loc.SetLanguage("zh-CN"));
    EXPECT_EQ(loc.CurrentLanguage(), "Chinese");
    LogCapture log;
    EXPECT_FALSE(loc.SetLanguage("Korean"));
    EXPECT_FALSE(loc.SetLanguage("Klingon"));
    EXPECT_EQ(loc.CurrentLanguage(), "Chinese");
    // Only the switch to Chinese fires the event. The refused calls leave both the language and
    // the counter alone.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.contains("Klingon"));
}

TEST_F(LocalizationTest, LanguageListKeepsTableOrder) {
    EXPECT_THAT(loc.GetAllLanguages(), ElementsAre("English", "Russian", "Chinese", "Portuguese (Brazil)"));
    // Passing false includes disabled languages, so "ko" appears here and Korean is absent from
    // the list above.
    EXPECT_THAT(loc.GetAllLanguagesCode(false), ElementsAre("en", "ru", "zh", "pt-BR", "ko"));
    EXPECT_EQ(loc.Languages()[1].nativeName, "Русский");
    // Without a nativeName in the table, the plain name stands in for it.
    EXPECT_EQ(loc.Languages()[0].nativeName, "English");
    EXPECT_EQ(loc.GetLanguageCode("Chinese"), "zh");
    EXPECT_EQ(loc.GetLanguageName("pt-BR"), "Portuguese (Brazil)");
    EXPECT_EQ(loc.GetLanguageName("xx"), "");
}

TEST(LocalizationDevice, StartsInTheDeviceLanguageWhenTheTableHasIt) {
    struct Case {
        const char* lang;
        const char* deviceCode;
        const char* start;
    };
    // The encoding suffix is cut and the underscore becomes a dash: "ru_RU.UTF-8" gives "ru-RU",
    // which matches "ru" by dropping the region. German is not in the table, so English is used.
    // The "C" locale names no language and counts as "en".
    const Case cases[] = {{"ru_RU.UTF-8", "ru-RU", "Russian"}, {"de_DE.UTF-8", "de-DE", "English"}, {"C", "en", "English"}};
    for (const auto& c : cases) {
        DeviceLocale locale(c.lang);
        EXPECT_EQ(Localization::DeviceLanguageCode(), c.deviceCode) << c.lang;
        Engine e;
        auto& loc = Localization::Get();
        loc.LoadJson(Json::parse(kTable), "test table");
        EXPECT_EQ(loc.CurrentLanguage(), c.start) << c.lang;
    }
}

TEST(LocalizationFile, ShippedTableReadsCleanly) {
    DeviceLocale locale("en_US.UTF-8");
    Engine e;
    LogCapture log;
    auto& loc = Localization::Get();
    EXPECT_EQ(loc.Translate("text_AdNotAvailable").has_value(), true);
    EXPECT_EQ(log.errorCount(), 0);
    EXPECT_THAT(loc.GetAllLanguages(), ElementsAre("English", "Russian"));
    for (const auto& l : loc.Languages()) EXPECT_FALSE(l.nativeName.empty()) << l.name;
}

TEST(LocalizationFile, NativeNamesUpperCaseWithoutTheProcessLocale) {
    struct Case {
        const char* name;
        const char* upper;
    };
    // The accented and Cyrillic letters take several bytes in UTF-8, so mapping byte by byte would
    // miss them. Scripts without case come back unchanged.
    const Case cases[] = {{"Français", "FRANÇAIS"}, {"Русский", "РУССКИЙ"}, {"Українська", "УКРАЇНСЬКА"},
                          {"Türkçe", "TÜRKÇE"},     {"Español", "ESPAÑOL"}, {"中文", "中文"},
                          {"日本語", "日本語"},     {"한국어", "한국어"}};
    for (const auto& c : cases) EXPECT_EQ(toUpperInvariant(c.name), c.upper);
}

TEST(LocalizationFile, UnreadableTableIsLoggedAndLeavesNoLanguages) {
    coretest::TempAssets assets;
    // The text breaks off after "terms":, so parsing fails as a whole and the complete English
    // entry before it is not used either.
    assets.write("localization/Localization.json", R"({"languages": [{"name": "English", "code": "en"}], "terms": )");
    Engine e({assets.dir(), ""});
    // A capture begun after the engine is built still sees the parse error, so the table is read
    // when Localization is first used.
    LogCapture log;
    auto& loc = Localization::Get();
    EXPECT_EQ(loc.Translate("anything"), std::nullopt);
    EXPECT_EQ(loc.CurrentLanguage(), "");
    EXPECT_TRUE(log.containsError("not valid JSON"));
}

TEST(LocalizationFile, BadEntriesAreLoggedAndSkipped) {
    Engine e;
    LogCapture log;
    auto& loc = Localization::Get();
    // Seven faults, one error each: a language without a name, a duplicate, a number in place of a
    // language, a text that is not a string, an unknown language code, a term that is not an
    // object, and an unknown top-level key. The load returns false but keeps the valid English
    // entry.
    EXPECT_FALSE(loc.LoadJson(Json::parse(R"({"languages": [{"name": "English", "code": "en"}, {"code": "fr"},
        {"name": "English", "code": "en"}, 5], "terms": {"a": {"en": 3, "xx": "?"}, "b": "text"}, "extra": 1})"), "bad"));
    EXPECT_THAT(loc.GetAllLanguages(), ElementsAre("English"));
    EXPECT_EQ(loc.Translate("a"), std::nullopt);
    EXPECT_EQ(log.errorCount(), 7);
}
