#pragma once
// The record of the section "languageSettings": the offered languages and the code tests of the
// start-up language choice.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct LanguageSettings {
    std::vector<std::string> languages = {"English", "Russian"};
    std::vector<std::string> additionalLanguages = {"Ukrainian", "Dutch",  "Spanish",  "Portuguese",
                                                    "German",    "Polish", "Turkish",  "Italian",
                                                    "French",    "Japanese", "Korean", "Chinese"};

    /// The record read from the section over the defaults (the defaults when there is no holder).
    static LanguageSettings GetSettings();
    std::string ToJSON() const;
    /// `languages`, then `additionalLanguages`.
    std::vector<std::string> GetSupportedLanguages() const;
    /// Exact, case-sensitive.
    bool IsLanguageSupported(const std::string& language) const;
    /// Stores "UsersLanguageCode" and "UsersLanguageName".
    void SetUsersLanguage(const std::string& langCode, const std::string& langName) const;
    /// The stored code when the stored name is offered, else `currentCode`.
    std::string CheckUsersLanguageAndReturnCurrentCode(const std::string& currentCode) const;

    /// The language's own name, upper-cased ("FRANÇAIS"); other names unchanged; none for none.
    static std::optional<std::string> GetNativeLanguageName(const std::optional<std::string>& englishLanguageName);
    static bool IsRussian(std::string_view code);
    static bool IsSimplifiedChinese(std::string_view code);
    static bool IsTraditionalChinese(std::string_view code);
    static bool IsPortugal(std::string_view code);
};

void fromJson(const nlohmann::ordered_json& j, LanguageSettings& r);
