#pragma once
// Asset names from data (templates, scenes, sprites, sounds, animations, materials) joined to
// their folder so that no name reaches outside it.
#include <string>
#include <string_view>

namespace engine {

/// Whether `name` is a relative path of plain parts separated by '/': not empty, no part empty,
/// "." or "..", no backslash and no NUL byte. On false `*why` (when given) says what is wrong.
bool IsAssetName(std::string_view name, std::string* why = nullptr);

/// `folder/name` when `name` is an asset name; empty (the reason in `*why`) when it is not.
std::string AssetPath(std::string_view folder, std::string_view name, std::string* why = nullptr);

}  // namespace engine
