#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::localization {

/// The languages that the game ships, and their files.
struct LanguageSupport {
    /// The localisation manager knows each by its name here.
    enum class Language { English };

    static constexpr std::array SupportLanguages{Language::English};
    static constexpr std::array LanguageAssetPaths{
        std::pair<Language, std::string_view>{Language::English, "I18N/en"}};

    /// The best match for the device's language, which with one language to choose from is English.
    static Language GetSystemPreferLanguage() { return Language::English; }
    /// English until another has been chosen.
    static Language GetCurrentLanguage();

    /// Raises std::out_of_range for a language that has no file.
    static std::string_view GetLanguageAssetPath(Language language);
    static bool IsLanguageLoaded(Language language);

    /// Raises std::invalid_argument when the file is missing or empty.
    static void LoadAndChangeLanguage(Language language);

    /// One line for each language file of the world's assets that would not load, naming it and the reason.
    static std::vector<std::string> FindFaultyFiles();
};

}  // namespace game::localization
