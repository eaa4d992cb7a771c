#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

/// The names of types and of enumeration values, as the source spells them.
namespace engine {

/// With its namespaces: "game::state::HomeState".
std::string FullTypeName(const std::type_info& type);

/// Without them: "HomeState".
std::string TypeName(const std::type_info& type);

namespace detail {

constexpr int NAMED_VALUES = 48;

/// The compiler writes `[with auto VALUE = Layer::Top]` for a named value and `(Layer)7]` for any other.
template <auto VALUE>
constexpr auto ValueName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const size_t before = text.find_last_of(":)");
    return text[before] == ':' ? text.substr(before + 1) : std::string_view();
}

template <class Enum, int... VALUES>
constexpr auto ValueNames(std::integer_sequence<int, VALUES...>) {
    return std::array{ValueName<static_cast<Enum>(VALUES)>()...};
}

template <class Enum>
inline constexpr auto VALUE_NAMES = ValueNames<Enum>(std::make_integer_sequence<int, NAMED_VALUES>());

}  // namespace detail

/// The name of a value from 0 to 47 of an `enum class`; empty when it has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::NAMED_VALUES ? detail::VALUE_NAMES<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::NAMED_VALUES && !name.empty(); ++i) {
        if (detail::VALUE_NAMES<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace engine
