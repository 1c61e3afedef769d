#include "engine/core/Json.h"

namespace engine::json {

std::string dumpCompact(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool tryParse(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
    using Json = nlohmann::ordered_json;
    // The parser itself keeps its nesting on the heap, but everything that walks the value later
    // (dump, copies, the scene builder, error messages) recurses: refuse a deep text up front.
    struct TooDeep {};
    auto bound = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        Json parsed = Json::parse(text.data(), text.data() + text.size(), bound);
        out = std::move(parsed);
        return true;
    } catch (const TooDeep&) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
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
