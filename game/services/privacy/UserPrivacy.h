#pragma once
// The player's stored consent record: personalised ads, analytics about the player, push
// notifications, whether the consent window was accepted, and the age given on the age gate.
// Every read goes to the preference store; every change writes the whole record back.
#include <string>

#include <nlohmann/json.hpp>

struct UserPrivacy {
    /// The preference key of the record.
    static constexpr const char* kKey = "UserPrivacy";

    bool allowPersonalAd = true;
    bool allowCollectUserAnalytics = true;
    bool allowPushNotifications = true;
    bool gdprShown = false;
    /// 0 when the player never gave an age.
    int userAge = 0;

    /// The defaults, overwritten by the members the stored text holds. A stored text that is not
    /// a JSON object is logged, kept aside under "UserPrivacy.unreadable", and reads as the defaults.
    static UserPrivacy GetSettings();
    /// Writes the record under "UserPrivacy" and logs the flags (the age is not written to the log).
    void Store() const;
    void SetUserAge(int age);
    /// Personalised ads and analytics off; everything else as it is.
    void SetSettingsForChildren();
    /// The stored text: the five members in their order.
    std::string ToJSON() const;
};

void fromJson(const nlohmann::ordered_json& j, UserPrivacy& r);
