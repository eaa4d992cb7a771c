/*
 * Turns analytics values and lists of properties into a `Value`, or writes them straight to JSON
 * text. Both ways have to give the same text, so the list form of `AppendJson` does by hand the
 * merging that `ToValue` gets from assigning into a map.
 */
#include "engine/services/analytics_value.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <charconv>

namespace engine {

AnalyticsValue::AnalyticsValue(std::chrono::system_clock::time_point time)
    : _data(fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(time))) {}

Value AnalyticsValue::ToValue() const {
    if (const float* number = std::get_if<float>(&_data)) {
        // By way of its shortest text, so that 0.1f does not turn into 0.10000000149011612.
        const std::string digits = fmt::to_string(*number);
        double widened = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), widened);
        return widened;
    }
    return std::visit([](const auto& plain) { return Value(plain); }, _data);
}

void AnalyticsValue::AppendJson(std::string& json) const {
    // Text is written from where it is held, without first being copied into a `Value`.
    if (const std::string* text = std::get_if<std::string>(&_data)) return Value::AppendJsonText(*text, json);
    ToValue().AppendJson(json);
}

Value ToValue(const AnalyticsProperties& properties, Value base) {
    for (const auto& [name, value] : properties) base[name] = value.ToValue();
    return base;
}

void AppendJson(const AnalyticsProperties& properties, const Value& base, std::string& json) {
    // As in `ToValue`: a name set more than once keeps the place where it first appears, and the last value.
    const auto lastValueOf = [&](std::string_view name) {
        // Searches from the back, so the first match is the value set last.
        const auto last = std::ranges::find(properties.rbegin(), properties.rend(), name,
                                            &AnalyticsProperties::value_type::first);
        return last == properties.rend() ? nullptr : &last->second;
    };
    const char* separator = "";
    const auto appendName = [&](std::string_view name) {
        // Empty before the first name and a comma before each later one.
        json += std::exchange(separator, ",");
        Value::AppendJsonText(name, json);
        json += ':';
    };

    json += '{';
    if (base.IsMap()) {
        for (const auto& [name, value] : base.AsMap()) {
            appendName(name);
            if (const AnalyticsValue* set = lastValueOf(name)) {
                set->AppendJson(json);
            } else {
                value.AppendJson(json);
            }
        }
    }
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        const std::string& name = property->first;
        // True if the base has the name or an earlier property does, as the search stops at
        // `property` itself when nothing before it matches. With a base of A=1 and the properties
        // A=2, B=3, B=4, the loop above writes A as 2, the first B is written as 4 and the second
        // is skipped, which gives `{"A":2,"B":4}`.
        const bool isPlaced =
            base.Find(name) || std::ranges::find(properties.begin(), property, name,
                                                 &AnalyticsProperties::value_type::first) != property;
        if (isPlaced) continue;
        appendName(name);
        // Never null here, since the name comes from the list that is searched.
        lastValueOf(name)->AppendJson(json);
    }
    json += '}';
}

}  // namespace engine
