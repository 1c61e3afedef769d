#include "game/core/ActiveStorage.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/CaseMapping.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Prefs.h"
#include "engine/core/TextParse.h"
#include "game/core/StoredEntry.h"

namespace storetext {

std::string ToText(bool v) { return engine::boolText(v); }
std::string ToText(long long v) { return std::to_string(v); }
std::string ToText(double v) { return engine::numberText(v); }
std::string ToText(float v) { return engine::numberText(v); }

bool ToBool(std::string_view text, std::string_view key) {
    size_t b = text.find_first_not_of(" \t\r\n");
    size_t e = text.find_last_not_of(" \t\r\n");
    std::string word = b == std::string_view::npos ? std::string() : engine::toLowerInvariant(text.substr(b, e - b + 1));
    if (word == "true") return true;
    if (word == "false") return false;
    engine::Log::Error("Stored value \"{0}\" of \"{1}\" is not a boolean; it reads as False", text, key);
    return false;
}

long long ToInteger(std::string_view text, std::string_view key, long long min, long long max) {
    long long v = 0;
    if (!engine::parseInt(text, v)) {
        engine::Log::Error("Stored value \"{0}\" of \"{1}\" is not an integer; it reads as 0", text, key);
        return 0;
    }
    if (v < min || v > max) {
        engine::Log::Error("Stored value \"{0}\" of \"{1}\" is out of range; it reads as 0", text, key);
        return 0;
    }
    return v;
}

double ToDouble(std::string_view text, std::string_view key) {
    double v = 0;
    if (!engine::parseDouble(text, v)) {
        engine::Log::Error("Stored value \"{0}\" of \"{1}\" is not a number; it reads as 0", text, key);
        return 0;
    }
    return v;
}

float ToFloat(std::string_view text, std::string_view key) {
    double v = ToDouble(text, key);
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max())) {
        engine::Log::Error("Stored value \"{0}\" of \"{1}\" is out of range; it reads as 0", text, key);
        return 0;
    }
    return float(v);
}

}  // namespace storetext

namespace {

// Reads {"items":[{"key":..,"value":..},...]}. Members other than `items` are ignored; a missing
// `key` or `value` reads as empty text. False, with the reason, for anything else.
bool ReadItems(std::string_view text, std::vector<ActiveStorage::ItemState>& out, bool& hasItems, std::string& error) {
    nlohmann::ordered_json j;
    if (!engine::json::tryParse(text, j, &error)) return false;
    if (!j.is_object()) {
        error = std::string("expected a JSON object, found ") + j.type_name();
        return false;
    }
    auto it = j.find("items");
    hasItems = it != j.end();
    if (!hasItems) return true;
    if (!it->is_array()) {
        error = std::string("\"items\" is not an array but ") + it->type_name();
        return false;
    }
    out.clear();
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& e = (*it)[i];
        if (!e.is_object()) {
            error = "item " + std::to_string(i) + " is not an object";
            return false;
        }
        ActiveStorage::ItemState item;
        for (auto [member, field] : {std::pair{"key", &item.key}, std::pair{"value", &item.value}}) {
            auto m = e.find(member);
            if (m == e.end()) continue;
            if (!m->is_string()) {
                error = "item " + std::to_string(i) + ": \"" + member + "\" is not a string";
                return false;
            }
            *field = m->get<std::string>();
        }
        out.push_back(std::move(item));
    }
    return true;
}

}  // namespace

ActiveStorage::ActiveStorage(std::string storageName) : STORAGE(std::move(storageName)) {}

std::optional<std::string> ActiveStorage::GetValueText(const std::string& name) const {
    for (const ItemState& item : items)
        if (item.key == name) return item.value;
    return std::nullopt;
}

void ActiveStorage::SetValueText(const std::string& name, const std::string& text, bool silent) {
    ItemState updated{name, text};
    bool replaced = false;
    for (ItemState& item : items)
        if (item.key == name) {
            item = std::move(updated);
            replaced = true;
            break;
        }
    if (!replaced) items.push_back(std::move(updated));
    SaveAndUpdate(name, silent);
}

void ActiveStorage::Clear() {
    engine::Prefs::DeleteKey(STORAGE);
    items.clear();
    SetDefaults();
}

void ActiveStorage::Load() {
    std::string text = ReadStoredText(STORAGE);
    engine::Log::Info("Загружаем из хранилища " + STORAGE + ": " + text);
    if (IsBlankText(text)) return;
    std::vector<ItemState> loaded;
    bool hasItems = false;
    std::string error;
    if (!ReadItems(text, loaded, hasItems, error)) {
        KeepUnreadableEntry(STORAGE, error);
        return;
    }
    if (hasItems) items = std::move(loaded);
}

std::string ActiveStorage::ToJSON() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ItemState& item : items) list.push_back({{"key", item.key}, {"value", item.value}});
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["items"] = std::move(list);
    return engine::json::dumpCompact(j);
}

void ActiveStorage::SaveAndUpdate(const std::string& updatedOptionName, bool silent) {
    engine::Prefs::SetString(STORAGE, ToJSON());
    if (!silent) itemUpdated(updatedOptionName);
}
