/*
 * Answers version, identifier and platform queries; the platform lives in one process-wide static
 * that SetPlatform overwrites and platform() reads.
 */
#include "engine/services/AppInfo.h"

#ifndef PELLIX_VERSION
// Used only when the build does not define PELLIX_VERSION.
#define PELLIX_VERSION "0.0.0"
#endif

namespace engine {
namespace {
RuntimePlatform& current() {
    static RuntimePlatform p = RuntimePlatform::LinuxDesktop;
    return p;
}
}  // namespace

const char* enumName(RuntimePlatform p) {
    switch (p) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhone: return "IPhone";
        case RuntimePlatform::Editor: return "Editor";
        // Covers LinuxDesktop and any value outside the enum.
        default: return "LinuxDesktop";
    }
}

std::string AppInfo::version() { return PELLIX_VERSION; }
std::string AppInfo::identifier() { return "com.pellix.game"; }
RuntimePlatform AppInfo::platform() { return current(); }
void AppInfo::SetPlatform(RuntimePlatform platform) { current() = platform; }

}  // namespace engine
