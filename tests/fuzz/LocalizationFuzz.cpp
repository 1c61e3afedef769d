// The localisation table: the input is the table file; its languages are listed and chosen and
// its terms looked up.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Engine();
    fuzz::WriteAsset("localization/Fuzz/Localization.json", fuzz::Text(data, size));
    Localization& l = Localization::Get();
    l.LoadFile(fuzz::AssetsDir() + "/localization/Fuzz/Localization.json");
    for (const std::string& code : l.GetAllLanguagesCode(false)) {
        l.SetLanguage(code);
        l.Translate("Play");
        l.Translate("Play", code);
    }
    l.HasLanguage("en-US");
    l.GetLanguageName("ru");
    l.GetLanguageCode("English");
    l.CurrentLanguage();
    return 0;
}
