#pragma once
// What the fuzz targets share: one quiet engine for the whole process over a scratch copy of the
// assets folder, whose own folders ("<folder>/Fuzz") take the input as a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace fuzz {

/// The engine of the run, made on first use over the scratch assets folder.
engine::Engine& Engine();
/// The scratch assets folder: the entries of the real one linked in, and a writable "Fuzz" folder
/// in each of resources, scenes, solutions, remote-config and localization.
const std::string& AssetsDir();
/// The scratch data folder (preferences, caches, journals).
const std::string& DataDir();
/// Writes `text` to `relative` under the scratch assets folder.
void WriteAsset(const std::string& relative, std::string_view text);
/// Writes `text` to `relative` under the scratch data folder.
void WriteData(const std::string& relative, std::string_view text);

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
