#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace engine {

/// CLI11 gives an option that needs a value whatever follows it, even another option, so that
/// `--data-dir --debug` would make a folder named "--debug" and leave the flag unset. Call it before parsing:
/// it raises CLI::ValidationError for an option of `app` that is followed by another instead of its value.
inline void RefuseOptionsAsValues(const CLI::App& app, int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string argument = argv[i];
        const std::string next = argv[i + 1];
        if (argument == "--") return;
        // Only what begins with a dash is taken for an option, since a positional's name would match too.
        const auto optionOf = [&app](const std::string& word) {
            return word.starts_with('-') ? app.get_option_no_throw(word) : nullptr;
        };
        const CLI::Option* option = optionOf(argument);
        if (option && option->get_items_expected_min() > 0 && optionOf(next))
            throw CLI::ValidationError(argument, "expected a value, found the option " + next);
    }
}

}  // namespace engine
