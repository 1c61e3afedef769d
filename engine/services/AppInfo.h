#pragma once
// What the application knows about itself: version text, identifier, and the platform it runs on.
#include <string>

namespace engine {

/// The kinds of platform the game asks about; this build runs on the Linux desktop.
enum class RuntimePlatform { LinuxDesktop = 0, Android = 1, IPhone = 2, Editor = 3 };
const char* enumName(RuntimePlatform p);

struct AppInfo {
    /// The project version ("1.0.0").
    static std::string version();
    /// The application identifier ("com.pellix.game").
    static std::string identifier();
    /// LinuxDesktop unless SetPlatform chose another (to run a platform's code path in tests).
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
};

}  // namespace engine
