#include "engine/services/analytics_value.h"

#include <fmt/chrono.h>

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

Value ToValue(const AnalyticsProperties& properties, Value base) {
    for (const auto& [name, value] : properties) base[name] = value.ToValue();
    return base;
}

}  // namespace engine
