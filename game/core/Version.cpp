/*
 * Writes the version into the label each time the component is enabled; without a label it does
 * nothing.
 */
#include "game/core/Version.h"

#include "engine/services/AppInfo.h"

void Version::OnEnable() {
    if (engine::Text* label = versionText.get()) label->text = "ver. " + engine::AppInfo::version();
}

void Version::describe(engine::Schema& s) { s.field("versionText", &Version::versionText); }
ENGINE_REGISTER(Version)
