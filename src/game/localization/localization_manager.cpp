/*
 * Turns language files into tables of texts and looks texts up in the table of the current
 * language. Loading and switching are separate steps: a load fills a table and raises no event,
 * while a switch only changes the name that lookups go by and tells the listeners. A lookup that
 * finds nothing logs a warning and returns a marker text.
 */
#include "game/localization/localization_manager.h"

#include "engine/core/log.h"
#include "game/analytics/game_analytics.h"
#include "zelkan/util/parse.h"

namespace game::localization {

using namespace engine;

namespace {

std::string WithLineBreaks(std::string_view escaped) {
    std::string text(escaped);
    // The search resumes at the line break just written, which cannot match again, so it moves on
    // through the text.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

LocalizationManager::Table LocalizationManager::Parse(std::string_view text, char separator) {
    if (text.empty()) throw std::invalid_argument("text is null or empty");
    std::string lines(text);
    // Files with Windows line ends would otherwise leave a carriage return at the end of each
    // text.
    std::erase(lines, '\r');

    Table table;
    for (const std::string_view line : zelkan::util::Split(lines, '\n')) {
        // Later separators belong to the text: "a=b=c" gives the key "a" and the text "b=c". A
        // line "a=" gives an empty text, which GetString reports as missing.
        const size_t split = line.find(separator);
        if (split == line.npos) continue;
        const auto [entry, isNew] =
            table.emplace(line.substr(0, split), WithLineBreaks(line.substr(split + 1)));
        if (!isNew) throw std::invalid_argument("the key " + entry->first + " is there twice");
    }
    return table;
}

void LocalizationManager::LoadFromString(std::string_view language, std::string_view text) {
    // Parse runs first, so when it throws, the earlier table of that language stays.
    _localizationTexts.insert_or_assign(std::string(language), Parse(text));
}

void LocalizationManager::ChangeLanguage(std::string_view language) {
    if (language == _currentLanguage) return;
    // Set before the event, so that listeners who fetch their texts again get the new language.
    _currentLanguage = language;
    analytics::GameAnalytics::Language::LanguageChange(_currentLanguage);
    onLanguageChange(_currentLanguage);
}

std::string LocalizationManager::GetString(std::string_view key) const {
    const auto table = _localizationTexts.find(_currentLanguage);
    if (table == _localizationTexts.end()) {
        Log::Warning("{} language not loaded:{}", LOG_TAG, _currentLanguage);
        return std::string(MISSING_LANGUAGE_STRING);
    }
    const auto entry = table->second.find(key);
    if (entry == table->second.end()) {
        Log::Warning("{} missing key <{}> ({})", LOG_TAG, key, _currentLanguage);
        return std::string(MISSING_KEY_STRING);
    }
    if (entry->second.empty()) {
        Log::Warning("{} missing text <{}> ({})", LOG_TAG, key, _currentLanguage);
        return std::string(MISSING_TEXT_STRING);
    }
    return entry->second;
}

std::string LocalizationManager::GetStringFormatList(std::string_view key,
                                                     std::span<const FormatArg> args) const {
    const std::string format = GetString(key);
    try {
        return FormatTextList(format, args);
    } catch (const FormatError& error) {
        Log::Error("{} format <{}>-<{}> error : {}", LOG_TAG, key, format, error.what());
        return std::string(FORMAT_ERROR_STRING);
    }
}

}  // namespace game::localization
