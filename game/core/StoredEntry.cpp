/*
 * Reads preference entries that should hold JSON text, and sets aside under a second key those
 * that cannot be read, leaving the original entry in place.
 */
#include "game/core/StoredEntry.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

std::string ReadStoredText(const std::string& key) {
    std::optional<engine::PrefsValue> value = engine::Prefs::Store().read(key);
    if (!value) return {};
    if (const std::string* text = std::get_if<std::string>(&*value)) return *text;
    KeepUnreadableEntry(key, "an integer where a JSON text belongs");
    return {};
}

void KeepUnreadableEntry(const std::string& key, std::string_view reason) {
    const std::string copyKey = key + ".unreadable";
    engine::Log::Error("Stored entry \"{0}\" cannot be read ({1}); its text is kept under \"{2}\"", key, reason, copyKey);
    // The entry is copied in its stored kind, integer or text; an absent entry makes no copy.
    if (std::optional<engine::PrefsValue> value = engine::Prefs::Store().read(key)) engine::Prefs::Store().write(copyKey, *value);
}

bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }
