/*
 * Loads and saves the player's privacy choices and age as one JSON entry in the preferences.
 * GetSettings returns a separate copy, so a change lasts only once Store writes it, and the
 * setters here call Store themselves. Store writes the whole record, so callers begin from
 * GetSettings to keep the fields they do not touch.
 */
#include "game/services/privacy/UserPrivacy.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/StoredEntry.h"

void fromJson(const nlohmann::ordered_json& j, UserPrivacy& r) {
    engine::json::get(j, "allowPersonalAd", r.allowPersonalAd);
    engine::json::get(j, "allowCollectUserAnalytics", r.allowCollectUserAnalytics);
    engine::json::get(j, "allowPushNotifications", r.allowPushNotifications);
    engine::json::get(j, "gdprShown", r.gdprShown);
    engine::json::get(j, "userAge", r.userAge);
}

UserPrivacy UserPrivacy::GetSettings() {
    UserPrivacy r;
    const std::string text = ReadStoredText(kKey);
    if (IsBlankText(text)) return r;
    nlohmann::ordered_json j;
    std::string error;
    if (!engine::json::tryParse(text, j, &error) || !j.is_object()) {
        KeepUnreadableEntry(kKey, error.empty() ? "not a JSON object" : error);
        // An unreadable entry gives the default record, just as blank text does.
        return r;
    }
    fromJson(j, r);
    return r;
}

std::string UserPrivacy::ToJSON() const {
    nlohmann::ordered_json j;
    j["allowPersonalAd"] = allowPersonalAd;
    j["allowCollectUserAnalytics"] = allowCollectUserAnalytics;
    j["allowPushNotifications"] = allowPushNotifications;
    j["gdprShown"] = gdprShown;
    j["userAge"] = userAge;
    return engine::json::dumpCompact(j);
}

void UserPrivacy::Store() const {
    const std::string text = ToJSON();
    engine::Prefs::SetString(kKey, text);
    // The age is personal data: the log line shows the record without it.
    nlohmann::ordered_json shown;
    // Parsing the stored text gives a separate copy, so erasing the age does not affect what was
    // saved.
    engine::json::tryParse(text, shown);
    shown.erase("userAge");
    engine::Log::Info("UserPrivacy updated: " + engine::json::dumpCompact(shown));
}

void UserPrivacy::SetUserAge(int age) {
    // The message says only that an age was given, not which.
    engine::Log::Info("Игрок указал возраст");
    userAge = age;
    Store();
}

// Turns off personal ads and analytics only. The push setting, accepted flag and age are stored
// unchanged.
void UserPrivacy::SetSettingsForChildren() {
    allowPersonalAd = false;
    allowCollectUserAnalytics = false;
    Store();
}
