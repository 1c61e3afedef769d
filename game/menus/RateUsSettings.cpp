/*
 * Reads the rate dialog's settings by laying the configured section over the defaults, and writes
 * them back as compact JSON. Without a game manager, a settings holder or the section itself,
 * callers get the plain defaults.
 */
#include "game/menus/RateUsSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/IGameManager.h"
#include "game/core/SettingsController.h"

namespace {
// A negative cool-down from the remote configuration would never block the dialog as meant.
void ReadSeconds(const nlohmann::ordered_json& j, const char* key, int64_t& out) {
    // Starts from the present value, so a key that cannot be read changes nothing. For
    // rateTimeReset, -5 is logged and 604800 stays, while 0 is accepted and means no waiting time.
    int64_t v = out;
    if (!engine::json::get(j, key, v)) return;
    if (v < 0) {
        engine::Log::Error("rateUsSettings: \"{0}\" = {1} is negative; {2} is used", key, v, out);
        return;
    }
    out = v;
}
}  // namespace

void fromJson(const nlohmann::ordered_json& j, RateUsSettings& r) {
    engine::json::get(j, "minLevelPassed", r.minLevelPassed);
    ReadSeconds(j, "rateTimeReset", r.rateTimeReset);
    ReadSeconds(j, "rateTimeRepeat", r.rateTimeRepeat);
    engine::json::get(j, "off", r.off);
}

RateUsSettings RateUsSettings::GetSettings() {
    IGameManager* gm = IGameManager::Existing();
    const SettingsController* holder = gm ? gm->GameSettings() : nullptr;
    return holder ? GetSettings(*holder) : RateUsSettings{};
}

RateUsSettings RateUsSettings::GetSettings(const SettingsController& holder) {
    RateUsSettings r;
    // `r` already holds the defaults at this point, so a section that names only "off" leaves the
    // level count and both cool-downs as they are.
    if (auto text = holder.GetByName(SettName::rateUsSettings)) engine::json::overwriteFromJson(r, *text, "rateUsSettings");
    return r;
}

std::string RateUsSettings::ToJSON() const {
    nlohmann::ordered_json j;
    j["minLevelPassed"] = minLevelPassed;
    j["rateTimeReset"] = rateTimeReset;
    j["rateTimeRepeat"] = rateTimeRepeat;
    j["off"] = off;
    return engine::json::dumpCompact(j);
}
