#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/text_format.h"

namespace game::localization {

/// The texts that the player reads, by key, in the current language. A gap never fails: it is logged, and
/// shows as one of the marker texts.
class LocalizationManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view LOG_TAG = "[Localization]";
    static constexpr std::string_view MISSING_LANGUAGE_STRING = "[Missing Language]";
    static constexpr std::string_view MISSING_KEY_STRING = "[Missing Key]";
    static constexpr std::string_view MISSING_TEXT_STRING = "[Missing Text]";
    static constexpr std::string_view FORMAT_ERROR_STRING = "[Format Error]";

    /// With the name of the new language.
    engine::Event<const std::string&> onLanguageChange;

    explicit LocalizationManager(std::string language) : _currentLanguage(std::move(language)) {}

    /// One entry a line, split at the first separator and not trimmed; `\n` in a text is a line break. A line
    /// with no separator is passed over. Raises std::invalid_argument for an empty text or a repeated key.
    static Table Parse(std::string_view text, char separator = '=');

    bool IsLoaded(std::string_view language) const { return _localizationTexts.contains(language); }
    /// Replaces any earlier table of that language.
    void LoadFromString(std::string_view language, std::string_view text);

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    /// The language need not be loaded.
    void ChangeLanguage(std::string_view language);

    std::string GetString(std::string_view key) const;

    /// The text with the arguments in place of {0}, {1} and so on.
    template <class... Args>
    std::string GetStringFormat(std::string_view key, const Args&... args) const {
        return GetStringFormatList(
            key, std::array<engine::FormatArg, sizeof...(Args)>{engine::FormatArg(args)...});
    }
    std::string GetStringFormatList(std::string_view key, std::span<const engine::FormatArg> args) const;

private:
    std::map<std::string, Table, std::less<>> _localizationTexts;
    std::string _currentLanguage;
};

}  // namespace game::localization
