/*
 * Decides from the text alone whether a name may be joined to a folder, then joins the two.
 * AssetPath hands its `why` straight to IsAssetName, so a refusal reads the same from both.
 */
#include "engine/core/AssetPath.h"

namespace engine {

bool IsAssetName(std::string_view name, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (name.empty()) return refuse("an empty name");
    if (name.front() == '/') return refuse("an absolute path");
    if (name.find('\0') != std::string_view::npos) return refuse("a name with a NUL byte");
    if (name.find('\\') != std::string_view::npos) return refuse("a name with a backslash");
    size_t start = 0;
    while (true) {
        size_t end = name.find('/', start);
        // A trailing slash is caught here too: for "a/" `start` becomes 2, the length of the name,
        // and substr gives an empty part, which is refused.
        std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty()) return refuse("a name with an empty part");
        if (part == "." || part == "..") return refuse("a name with a \".\" or \"..\" part");
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string AssetPath(std::string_view folder, std::string_view name, std::string* why) {
    if (!IsAssetName(name, why)) return {};
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

}  // namespace engine
