#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "zelkan/util/parse.h"

namespace zelkan::console {

/// Turns the words of a command line into a function's arguments.
class MethodParameterParse {
public:
    /// Nothing unless there is one text for each parameter and each converts. A parameter may be a flag, a
    /// character, a number or a text.
    template <class... Params>
    static std::optional<std::tuple<Params...>> TryParse(std::span<const std::string_view> parameterStrings) {
        if (parameterStrings.size() != sizeof...(Params)) return std::nullopt;
        [[maybe_unused]] auto next = parameterStrings.begin();
        std::tuple<Params...> parsed;
        const bool isGood =
            std::apply([&](Params&... each) { return (Convert(*next++, each) && ...); }, parsed);
        return isGood ? std::optional(std::move(parsed)) : std::nullopt;
    }

private:
    template <class T>
    static bool Convert(std::string_view text, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = util::EqualsIgnoreCase(util::Trim(text), "true");
            return value || util::EqualsIgnoreCase(util::Trim(text), "false");
        } else if constexpr (std::same_as<T, char>) {
            if (text.size() == 1) value = text[0];
            return text.size() == 1;
        } else if constexpr (std::is_arithmetic_v<T>) {
            const std::optional<T> number = util::TryParseNumber<T>(text);
            value = number.value_or(0);
            return number.has_value();
        } else {
            static_assert(std::is_assignable_v<T&, std::string_view>,
                          "a console cannot give such an argument");
            value = text;
            return true;
        }
    }
};

}  // namespace zelkan::console
