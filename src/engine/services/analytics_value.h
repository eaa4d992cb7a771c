#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/names.h"
#include "engine/core/value.h"

namespace engine {

/// What a property of an analytics record holds. An enumeration value becomes its name, and a point in time
/// its UTC date and time as text.
class AnalyticsValue {
public:
    using Data = std::variant<bool, int64_t, float, double, std::string>;

    AnalyticsValue(std::same_as<bool> auto flag) : _data(flag) {}
    AnalyticsValue(int number) : _data(int64_t{number}) {}
    AnalyticsValue(int64_t number) : _data(number) {}
    AnalyticsValue(float number) : _data(number) {}
    AnalyticsValue(double number) : _data(number) {}
    AnalyticsValue(std::string text) : _data(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _data(std::string(text)) {}
    AnalyticsValue(const char* text) : _data(std::string(text)) {}
    AnalyticsValue(std::chrono::system_clock::time_point time);
    template <class Enum>
    requires std::is_enum_v<Enum> AnalyticsValue(Enum value) : AnalyticsValue(EnumName(value)) {}

    /// Takes the value that the constructor would make of `value`. A text is written over the one held, in
    /// its memory.
    template <class T>
    void Assign(const T& value);

    const Data& Get() const { return _data; }
    Value ToValue() const;
    /// What `ToValue().ToJson()` gives, added to the end of `json`.
    void AppendJson(std::string& json) const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    Data _data;
};

template <class T>
void AnalyticsValue::Assign(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        Assign(EnumName(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        const std::string_view text = value;
        if (std::string* held = std::get_if<std::string>(&_data)) {
            held->assign(text);
        } else {
            _data.emplace<std::string>(text);
        }
    } else {
        *this = AnalyticsValue(value);
    }
}

/// Names and values, in order: `{{"Level", 3}, {"Mode", Mode::Endless}}`.
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The map `base` with the properties set in it.
Value ToValue(const AnalyticsProperties& properties, Value base = Value::Map());
/// What `ToValue(properties, base).ToJson()` gives, added to the end of `json` without building the map.
void AppendJson(const AnalyticsProperties& properties, const Value& base, std::string& json);

}  // namespace engine
