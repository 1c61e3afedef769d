// The remote configuration: the input is the answer for an environment. It is fetched (and
// cached), fetched again from the cache, and every settings section is read from it as the
// settings update reads it, then through the records of the sections.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/GameSettings.h"
#include "game/core/RemoteConfigSettings.h"
#include "game/core/SettingsController.h"
#include "game/level/GameHintsSettings.h"
#include "game/menus/LanguageSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/BannerParameters.h"

using namespace engine;

namespace {
template <class Record>
void readSection(const std::string& text) {
    Record r;
    json::overwriteFromJson(r, text, "section");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine& e = fuzz::Engine();
    fuzz::WriteData("remote-config-fuzz.json", fuzz::Text(data, size));
    auto& rc = RemoteConfigStandIn::Get();
    rc.SetEnvironmentID("fuzz");
    for (bool fail : {false, true}) {
        RemoteConfigStandIn::SetFail(fail);
        rc.FetchConfigs(nlohmann::ordered_json::object(), nlohmann::ordered_json::object());
        e.run(1);
        for (const auto& f : GameSettings::Fields()) {
            std::string value;
            if (!SettingsController::ReadRemoteValue(f.name, value)) continue;
            readSection<AdSettings>(value);
            readSection<BannerParameters>(value);
            readSection<GameHintsSettings>(value);
            readSection<LanguageSettings>(value);
            readSection<RemoteConfigSettings>(value);
        }
    }
    RemoteConfigStandIn::SetFail(false);
    std::error_code ec;
    std::filesystem::remove(fuzz::DataDir() + "/remote-config-cache-fuzz.json", ec);
    return 0;
}
