/*
 * Ties the language enum to the localisation manager, which knows a language by the name of its
 * enum member. A load runs from the enum to an asset path, to the file's text, to the manager's
 * table under that name, and ends with the switch. The search for faulty files parses the same
 * assets but stores nothing in the manager.
 */
#include "game/localization/language_support.h"

#include "engine/core/text_asset.h"
#include "game/core/game.h"
#include "game/core/lasting_loader.h"
#include "game/localization/localization_manager.h"

namespace game::localization {

using namespace engine;

LanguageSupport::Language LanguageSupport::GetCurrentLanguage() {
    // A current name that matches no enum member counts as English.
    return ParseEnum<Language>(Game::GetLocalizationManager().CurrentLanguage()).value_or(Language::English);
}

std::string_view LanguageSupport::GetLanguageAssetPath(Language language) {
    for (const auto& [known, path] : LanguageAssetPaths) {
        if (known == language) return path;
    }
    throw std::out_of_range("the language " + ToText(language) + " has no file");
}

bool LanguageSupport::IsLanguageLoaded(Language language) {
    return Game::GetLocalizationManager().IsLoaded(EnumName(language));
}

void LanguageSupport::LoadAndChangeLanguage(Language language) {
    LocalizationManager& manager = Game::GetLocalizationManager();
    // A table that the manager already holds is used again without reading the file. Whatever
    // throws in this block leaves the current language as it was.
    if (!IsLanguageLoaded(language)) {
        const std::string_view path = GetLanguageAssetPath(language);
        const auto file = LastingLoader<LanguageSupport>().LoadAsset<TextAsset>(path);
        if (!file) throw std::invalid_argument(std::string(path) + " cannot be loaded");
        manager.LoadFromString(EnumName(language), file->Text());
    }
    manager.ChangeLanguage(EnumName(language));
}

std::vector<std::string> LanguageSupport::FindFaultyFiles() {
    std::vector<std::string> faults;
    for (const auto& [language, path] : LanguageAssetPaths) {
        try {
            const auto file = World::Assets().Load<TextAsset>(path);
            // Lands in the catch below, so a missing file gets its line and the loop goes on.
            if (!file) throw std::invalid_argument("there is no such text");
            LocalizationManager::Parse(file->Text());
        } catch (const std::exception& error) {
            faults.push_back(std::string(path) + ": " + error.what());
        }
    }
    return faults;
}

}  // namespace game::localization
