/*
 * Runs the remote update in two phases: the sections that the service holds are first read into a
 * temporary list, and the GameSettings fields are written only if none of the reads failed. Init
 * starts the fetch, OnUpdatedWithRemoteConfig receives its outcome, and onUpdateCompleted tells
 * listeners how it ended. A single unreadable section thus leaves the old texts in place.
 */
#include "game/core/SettingsController.h"

#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/Options.h"

using engine::Log;

std::optional<std::string> SettingsController::GetByName(SettName name) const {
    const GameSettings* s = settings.get();
    if (!s) return std::nullopt;
    const std::string* f = s->FieldOf(name);
    if (!f) return std::nullopt;
    return *f;
}

void SettingsController::Init() {
    debugSettings = DebugSettings::googleplay;
    remoteConfigManager = std::make_unique<RemoteConfigController>(options_);
    // Subscribed before the controller's Init sends the request, so even an answer that came at
    // once would be heard.
    remoteSubscription_ = remoteConfigManager->OnUpdatedWithRemoteConfig.add(this, &SettingsController::OnUpdatedWithRemoteConfig);
    remoteConfigManager->Init(debugSettings);
}

bool SettingsController::ReadRemoteValue(const std::string& name, std::string& out) {
    try {
        auto& service = engine::RemoteConfigStandIn::Get();
        std::string value = service.GetString(name, "");
        if (value.empty()) {
            // A section sent as JSON is kept compact; texts inside its strings keep their blanks.
            nlohmann::ordered_json parsed;
            std::string error;
            // A parse error is thrown into the catch below and ends like a service error: logged,
            // false returned and `out` left with the caller's text.
            if (!engine::json::tryParse(service.GetJson(name, "{}"), parsed, &error)) throw std::runtime_error(error);
            value = engine::json::dumpCompact(parsed);
        }
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Log::Error("Error on GetValFromRemoteConfigByName, name:" + name + ", type:" + out);
        return false;
    }
}

void SettingsController::OnUpdatedWithRemoteConfig(bool success) {
    if (success) {
        // Only a success ends this subscription; after a failure it stays in place.
        remoteConfigManager->OnUpdatedWithRemoteConfig.remove(remoteSubscription_);
        remoteSubscription_ = 0;
        Log::Info("Настройки из RemoteConfig пришли успешно!");
        UpdateFromRemote();
    } else {
        Log::Info("Не получилось принять настройки из RemoteConfig.");
        onUpdateCompleted.invoke(false);
    }
    Log::Info("RemoteConfig settingsType field value:" + GetByName(SettName::settingsType).value_or(""));
}

void SettingsController::UpdateFromRemote() {
    GameSettings* s = settings.get();
    if (!s) {
        Log::Error("SettingsController: no GameSettings to update");
        onUpdateCompleted.invoke(false);
        return;
    }
    auto& service = engine::RemoteConfigStandIn::Get();
    std::vector<std::pair<std::string GameSettings::*, std::string>> kept;
    bool incorrect = false;
    for (const auto& f : GameSettings::Fields()) {
        // A section the service does not hold keeps its present text and is no error.
        if (!service.HasKey(f.name)) continue;
        // Begins with the present text, which ReadRemoteValue puts in its log line when the read
        // fails.
        std::string value = s->*f.member;
        if (!ReadRemoteValue(f.name, value)) {
            Log::Error(std::string("Некорректное значение для [") + f.name + "]");
            incorrect = true;
            // The loop goes on after a bad value, so one update logs the name of each section that
            // failed, though none will be stored.
            continue;
        }
        kept.emplace_back(f.member, std::move(value));
    }
    if (incorrect) {
        Log::Error("При обновлении RemoteConfig найдены некорректные значения, не обновляем.");
        onUpdateCompleted.invoke(false);
        return;
    }
    // Reached only when no read failed. The fields are written before the event, so listeners that
    // call GetByName already get the new texts.
    for (auto& [member, value] : kept) s->*member = std::move(value);
    Log::Info("Обновление настроек из RemoteConfig успешно!");
    onUpdateCompleted.invoke(true);
}

void SettingsController::PrintSettings() const {
    Log::Info(">>>>>> Settings <<<<<<<");
    for (const auto& f : GameSettings::Fields()) {
        std::string value;
        if (settings) value = settings.get()->*f.member;
        // The result is not needed: a failed read leaves `value` alone, and the local text is
        // printed, or an empty one without settings.
        ReadRemoteValue(f.name, value);
        Log::Info("{0}:[{1}]", f.name, value);
    }
    Log::Info(">>>>>>>>>><<<<<<<<<<<<<");
}

void SettingsController::describe(engine::Schema& s) {
    s.field("settings", &SettingsController::settings).field("debugSettings", &SettingsController::debugSettings);
}
ENGINE_REGISTER(SettingsController)
