#include "engine/core/Json.h"

namespace engine::json {

std::string dumpCompact(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool tryParse(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
    try {
        out = nlohmann::ordered_json::parse(text.data(), text.data() + text.size());
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

namespace detail {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

}  // namespace detail

}  // namespace engine::json
