/*
 * Reads a table of languages and terms from JSON, keeps one language current and looks up texts in
 * it. Queries and SetLanguage() begin with Initialize(), which loads the default file if nothing
 * has been loaded yet; HasLanguage() can be told to skip that. LoadFile() passes its parsed text,
 * or an empty object on failure, to LoadJson(), which alone fills languages_ and terms_. Names and
 * codes are matched by find(), whose result is an index into languages_ or -1, and current_ holds
 * such an index. Replacing the table therefore also means choosing the current language again.
 */
#include "engine/localization/Localization.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Changes only the bytes A to Z, so UTF-8 names pass through intact and the result does not depend
// on the C locale.
std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

/// "en-US" -> "en", "pt_BR" -> "pt", "English (Canada)" -> "English".
std::string withoutRegion(std::string_view s) {
    // With no separator the cut is npos and substr keeps the whole text. Cutting "English
    // (Canada)" at the bracket leaves "English ", hence the trimming of trailing spaces below.
    size_t cut = s.find_first_of("-_(");
    std::string_view base = s.substr(0, cut);
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    return std::string(base);
}

/// "ru_RU.UTF-8" -> "ru-RU"; "" for "C" and "POSIX".
std::string codeFromLocale(std::string_view loc) {
    // The encoding and modifier go first, so that "C.UTF-8" is also recognised as "C" and yields
    // no language.
    loc = loc.substr(0, loc.find_first_of(".@"));
    if (loc.empty() || loc == "C" || loc == "POSIX") return "";
    std::string code(loc);
    for (char& c : code)
        if (c == '_') c = '-';
    return code;
}

}  // namespace

Localization& Localization::Get() { return Engine::current().system<Localization>(); }

std::string Localization::DefaultFile() { return Engine::current().assetsDir() + "/localization/Localization.json"; }

void Localization::Initialize() {
    if (!initialized_) LoadFile(DefaultFile());
}

bool Localization::LoadFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Localisation: cannot read \"{0}\"", file);
        // Loading an empty object clears the previous table and marks the system initialised, so a
        // missing file is reported once and not again on every lookup.
        LoadJson(Json::object(), file);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json table;
    std::string why;
    if (!json::tryParse(text.str(), table, &why)) {
        Log::Error("Localisation: \"{0}\" is not valid JSON: {1}", file, why);
        LoadJson(Json::object(), file);
        return false;
    }
    return LoadJson(table, file);
}

// Replaces everything held before, including the current language. The result is false as soon as
// one problem was reported, yet the good entries are kept and usable, so false does not mean that
// the table is empty.
bool Localization::LoadJson(const Json& table, const std::string& source) {
    // Set before any check, so that a rejected table also counts as loaded and Initialize() does
    // not read the default file over it.
    initialized_ = true;
    languages_.clear();
    terms_.clear();
    current_ = -1;
    bool ok = true;
    auto bad = [&](const std::string& what) {
        Log::Error("Localisation \"{0}\": {1}", source, what);
        ok = false;
    };
    if (!table.is_object()) {
        bad("the table is not an object");
        return false;
    }
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.key() != "languages" && it.key() != "terms") bad("unknown member \"" + it.key() + "\"");

    if (auto langs = table.find("languages"); langs != table.end()) {
        if (!langs->is_array()) bad("\"languages\" is not a list");
        for (size_t i = 0; langs->is_array() && i < langs->size(); ++i) {
            const Json& l = (*langs)[i];
            const std::string where = "languages[" + std::to_string(i) + "]";
            // A missing member and one of the wrong type both come back as "", so the single check
            // for an empty name or code below covers both cases.
            auto text = [&](const char* key) -> std::string {
                auto f = l.find(key);
                if (f == l.end()) return "";
                if (!f->is_string()) { bad(where + "." + key + " is not a text"); return ""; }
                return f->get<std::string>();
            };
            if (!l.is_object()) { bad(where + " is not an object; skipped"); continue; }
            Language lang{text("name"), text("code"), text("nativeName"), true};
            if (auto e = l.find("enabled"); e != l.end()) {
                if (e->is_boolean()) lang.enabled = e->get<bool>();
                else bad(where + ".enabled is not true or false");
            }
            for (auto m = l.begin(); m != l.end(); ++m)
                if (m.key() != "name" && m.key() != "code" && m.key() != "nativeName" && m.key() != "enabled")
                    bad(where + ": unknown member \"" + m.key() + "\"");
            if (lang.name.empty() || lang.code.empty()) { bad(where + " needs a name and a code; skipped"); continue; }
            // Names and codes share one lookup, so a name equal to an earlier entry's code is a
            // duplicate too. Disabled entries count, and regions are kept apart: "pt" and "pt-BR"
            // may both be listed.
            if (find(lang.name, false, false) >= 0 || find(lang.code, false, false) >= 0) {
                bad(where + ": \"" + lang.name + "\" is listed twice; skipped");
                continue;
            }
            if (lang.nativeName.empty()) lang.nativeName = lang.name;
            languages_.push_back(std::move(lang));
        }
    }

    if (auto terms = table.find("terms"); terms != table.end()) {
        if (!terms->is_object()) bad("\"terms\" is not an object");
        for (auto t = terms->begin(); terms->is_object() && t != terms->end(); ++t) {
            if (!t->is_object()) { bad("term \"" + t.key() + "\" is not an object of texts by code; skipped"); continue; }
            auto& texts = terms_[t.key()];
            for (auto x = t->begin(); x != t->end(); ++x) {
                if (!x->is_string()) { bad("term \"" + t.key() + "\"." + x.key() + " is not a text"); continue; }
                // Needs languages_ to be complete, which is why the terms are read after the
                // languages. A text for an unlisted code is reported but still stored, and
                // Translate() with that code finds it.
                if (find(x.key(), false, false) < 0) bad("term \"" + t.key() + "\" has a text for the unlisted code \"" + x.key() + "\"");
                texts[x.key()] = x->get<std::string>();
            }
        }
    }
    chooseStartLanguage();
    return ok;
}

// Tries the device language first, by exact match and then without its region, and falls back to
// the first enabled entry. With no enabled language current_ stays -1. onLanguageChanged is not
// raised here.
void Localization::chooseStartLanguage() {
    current_ = find(DeviceLanguageCode(), true, true);
    for (size_t i = 0; current_ < 0 && i < languages_.size(); ++i)
        if (languages_[i].enabled) current_ = int(i);
}

// Makes two passes, so an exact match anywhere in the table beats a match without region. With
// "pt" listed before "pt-BR", the key "pt-br" finds "pt-BR"; "pt-PT" matches nothing exactly, is
// cut to "pt" and takes the first entry whose own base is "pt".
int Localization::find(std::string_view nameOrCode, bool discardRegion, bool skipDisabled) const {
    const std::string key = lowerAscii(nameOrCode);
    if (key.empty()) return -1;
    for (size_t i = 0; i < languages_.size(); ++i) {
        const Language& l = languages_[i];
        if (skipDisabled && !l.enabled) continue;
        if (lowerAscii(l.name) == key || lowerAscii(l.code) == key) return int(i);
    }
    if (!discardRegion) return -1;
    const std::string base = withoutRegion(key);
    for (size_t i = 0; i < languages_.size(); ++i) {
        const Language& l = languages_[i];
        if (skipDisabled && !l.enabled) continue;
        if (withoutRegion(lowerAscii(l.name)) == base || withoutRegion(lowerAscii(l.code)) == base) return int(i);
    }
    return -1;
}

const std::vector<Language>& Localization::Languages() {
    Initialize();
    return languages_;
}

std::vector<std::string> Localization::GetAllLanguages(bool skipDisabled) {
    std::vector<std::string> r;
    for (const auto& l : Languages())
        if (l.enabled || !skipDisabled) r.push_back(l.name);
    return r;
}

std::vector<std::string> Localization::GetAllLanguagesCode(bool skipDisabled) {
    std::vector<std::string> r;
    for (const auto& l : Languages())
        if (l.enabled || !skipDisabled) r.push_back(l.code);
    return r;
}

std::optional<std::string> Localization::Translate(std::string_view term) {
    return Translate(term, CurrentLanguageCode());
}

std::optional<std::string> Localization::Translate(std::string_view term, std::string_view code) {
    Initialize();
    auto t = terms_.find(std::string(term));
    if (t == terms_.end()) return std::nullopt;
    // Unlike find(), this lookup is exact: the code must be spelled as it is in the term, case and
    // region included, and there is no fallback to another language.
    auto x = t->second.find(std::string(code));
    if (x == t->second.end()) return std::nullopt;
    return x->second;
}

// The reference points into languages_ or at none_, so copy the text if it has to outlive a reload
// of the table.
const std::string& Localization::CurrentLanguage() {
    Initialize();
    return current_ >= 0 ? languages_[size_t(current_)].name : none_;
}

const std::string& Localization::CurrentLanguageCode() {
    Initialize();
    return current_ >= 0 ? languages_[size_t(current_)].code : none_;
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    Initialize();
    const int i = find(nameOrCode, true, true);
    if (i < 0) {
        Log::Warning("Localisation: no language \"{0}\"; the language stays {1}", std::string(nameOrCode), CurrentLanguage());
        return false;
    }
    // Choosing the language already in use succeeds without raising the event.
    if (i == current_) return true;
    // Assigned before the event, so listeners that call Translate() already get the new language.
    current_ = i;
    onLanguageChanged.invoke();
    return true;
}

// Without initialisation a table that was never loaded is simply empty, and the answer is false.
bool Localization::HasLanguage(std::string_view nameOrCode, bool initializeIfNeeded, bool discardRegion, bool skipDisabled) {
    if (initializeIfNeeded) Initialize();
    return find(nameOrCode, discardRegion, skipDisabled) >= 0;
}

std::string Localization::GetLanguageCode(std::string_view name) {
    Initialize();
    // Disabled languages are found as well, but the region must match. Since find() compares both
    // fields, passing a code here returns the code as the table spells it.
    const int i = find(name, false, false);
    return i >= 0 ? languages_[size_t(i)].code : std::string();
}

std::string Localization::GetLanguageName(std::string_view code) {
    Initialize();
    const int i = find(code, false, false);
    return i >= 0 ? languages_[size_t(i)].name : std::string();
}

std::string Localization::DeviceLanguageCode() {
    // The list comes in order of preference and only its first entry is used. It belongs to the
    // caller, so the code is copied out before SDL_free().
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code;
        if (locales[0].language) {
            code = locales[0].language;
            if (locales[0].country) code += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    // In the order of precedence POSIX gives these variables. One that is unset, empty or names
    // "C" is passed over for the next: LC_ALL=C with LANG=ru_RU.UTF-8 gives "ru-RU".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            std::string code = codeFromLocale(v);
            if (!code.empty()) return code;
        }
    return "en";
}

}  // namespace engine
