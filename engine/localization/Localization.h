#pragma once
// Texts per language from the term table assets/localization/Localization.json:
//
//   { "languages": [ { "name": "English", "code": "en", "nativeName": "English", "enabled": true }, ... ],
//     "terms": { "text_AdNotAvailable": { "en": "...", "ru": "..." }, ... } }
//
// The table is read on first use. The first language is the device's when the table has it,
// else the first enabled one. Language names and codes match without regard to ASCII case.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"

namespace engine {

struct Language {
    std::string name;        ///< English name: "Russian"
    std::string code;        ///< "ru", "zh", "pt-BR"
    std::string nativeName;  ///< the name in its own script: "Русский"; the English name when not given
    bool enabled = true;     ///< disabled languages are listed but cannot be chosen
};

class Localization : public EngineSystem {
public:
    /// The current engine's localisation.
    static Localization& Get();
    /// The table under the current engine's assets folder.
    static std::string DefaultFile();

    /// Reads the default table unless a table is loaded.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    /// Replaces the table with the one in `file`; false (with an error in the log) when it cannot be
    /// read, leaving the table empty.
    bool LoadFile(const std::string& file);
    /// Replaces the table; problems are logged naming `source`, and bad entries are skipped.
    bool LoadJson(const Json& table, const std::string& source);

    /// Every language of the table, in its order.
    const std::vector<Language>& Languages();
    /// Names of the languages, in table order.
    std::vector<std::string> GetAllLanguages(bool skipDisabled = true);
    std::vector<std::string> GetAllLanguagesCode(bool skipDisabled = true);

    /// The term's text in the current language; none when the term or its text is missing.
    std::optional<std::string> Translate(std::string_view term);
    /// The term's text in the language with `code`.
    std::optional<std::string> Translate(std::string_view term, std::string_view code);

    /// English name of the current language ("" when the table has none).
    const std::string& CurrentLanguage();
    const std::string& CurrentLanguageCode();
    /// Makes the language with this name or code current (see HasLanguage for the matching);
    /// false, with a warning in the log, when there is none.
    bool SetLanguage(std::string_view nameOrCode);
    /// Whether a language with this name or code can be chosen. With `discardRegion`, "en-US" and
    /// "English (Canada)" match "en" and "English"; with `skipDisabled`, disabled languages do not count.
    bool HasLanguage(std::string_view nameOrCode, bool initializeIfNeeded = true, bool discardRegion = true,
                     bool skipDisabled = true);
    /// The code for an English name, and the name for a code; "" when unknown.
    std::string GetLanguageCode(std::string_view name);
    std::string GetLanguageName(std::string_view code);

    /// The device's preferred language as a code ("ru-RU", "en"): the system's preferred locales,
    /// else LANG; "en" when neither says.
    static std::string DeviceLanguageCode();

    /// Raised after the current language changes.
    Event<> onLanguageChanged;

private:
    int find(std::string_view nameOrCode, bool discardRegion, bool skipDisabled) const;
    void chooseStartLanguage();

    bool initialized_ = false;
    std::vector<Language> languages_;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> terms_;
    int current_ = -1;
    std::string none_;
};

}  // namespace engine
