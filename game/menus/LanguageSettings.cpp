/*
 * Reads the offered languages from the game settings and remembers the player's choice in the
 * preferences. GetSettings builds a fresh record on each call, so callers see the section as it is
 * at that moment and changes to a returned record reach nobody else. The choice is kept as a code
 * and a name: the name is tested against the offered languages, and the code is what the start-up
 * choice gets back.
 */
#include "game/menus/LanguageSettings.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/CaseMapping.h"
#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsController.h"

namespace {
bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
}  // namespace

void fromJson(const nlohmann::ordered_json& j, LanguageSettings& r) {
    engine::json::get(j, "languages", r.languages);
    engine::json::get(j, "additionalLanguages", r.additionalLanguages);
}

LanguageSettings LanguageSettings::GetSettings() {
    LanguageSettings r;
    IGameManager* gm = GameManager::Existing();
    SettingsController* holder = gm ? gm->GameSettings() : nullptr;
    if (!holder) return r;
    if (auto text = holder->GetByName(SettName::languageSettings)) engine::json::overwriteFromJson(r, *text, "languageSettings");
    return r;
}

std::string LanguageSettings::ToJSON() const {
    nlohmann::ordered_json j;
    j["languages"] = languages;
    j["additionalLanguages"] = additionalLanguages;
    return engine::json::dumpCompact(j);
}

std::vector<std::string> LanguageSettings::GetSupportedLanguages() const {
    std::vector<std::string> all = languages;
    // Duplicates are kept: a name present in both lists comes out twice and would give two buttons
    // in the language panel.
    all.insert(all.end(), additionalLanguages.begin(), additionalLanguages.end());
    return all;
}

bool LanguageSettings::IsLanguageSupported(const std::string& language) const {
    // Held in a local because both iterators must come from the same vector; two calls would
    // compare iterators of different copies.
    auto all = GetSupportedLanguages();
    return std::find(all.begin(), all.end(), language) != all.end();
}

void LanguageSettings::SetUsersLanguage(const std::string& langCode, const std::string& langName) const {
    engine::Prefs::SetString("UsersLanguageCode", langCode);
    engine::Prefs::SetString("UsersLanguageName", langName);
}

std::string LanguageSettings::CheckUsersLanguageAndReturnCurrentCode(const std::string& currentCode) const {
    std::string name = engine::Prefs::GetString("UsersLanguageName");
    // The name decides and the code is returned: with "Dutch" stored, the stored code wins while
    // Dutch is offered, and currentCode is used once it is dropped from both lists.
    if (!name.empty() && IsLanguageSupported(name)) return engine::Prefs::GetString("UsersLanguageCode");
    return currentCode;
}

std::optional<std::string> LanguageSettings::GetNativeLanguageName(const std::optional<std::string>& english) {
    if (!english) return std::nullopt;
    // Each language in its own name and script.
    static const std::pair<std::string_view, std::string_view> kNative[] = {
        {"Chinese(Traditional)", "繁體中文"}, {"German", "Deutsch"},   {"Russian", "Русский"},
        {"Ukrainian", "Українська"},          {"French", "Français"},  {"Chinese", "中文"},
        {"Japanese", "日本語"},               {"Polish", "Polski"},    {"Korean", "한국어"},
        {"Dutch", "Nederlands"},              {"Spanish", "Español"},  {"Turkish", "Türkçe"},
        {"Portuguese", "Português"},          {"Italian", "Italiano"},
    };
    // Whole names are compared, so "Chinese" cannot match "Chinese(Traditional)" and the order of
    // the table does not matter. Scripts without letter case come through the upper-casing
    // unchanged.
    for (auto& [name, native] : kNative)
        if (*english == name) return engine::toUpperInvariant(native);
    return english;
}

// Belarusian (be) and Kazakh (kk) also answer true, so true does not mean that the code is ru.
bool LanguageSettings::IsRussian(std::string_view c) { return oneOf(c, {"ru", "be", "kk"}); }
bool LanguageSettings::IsSimplifiedChinese(std::string_view c) { return oneOf(c, {"zh", "zh-CHS", "zh-Hans", "zh-CN", "zh-SG"}); }
bool LanguageSettings::IsTraditionalChinese(std::string_view c) {
    return oneOf(c, {"zh-CHT", "zh-Hant", "zh-Hans", "zh-HK", "zh-MO", "zh-TW"});
}
bool LanguageSettings::IsPortugal(std::string_view c) { return oneOf(c, {"pt", "pt-BR", "pt-PT"}); }
