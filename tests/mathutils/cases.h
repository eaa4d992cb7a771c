#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <initializer_list>
#include <limits>
#include <source_location>

/// Tables of {actual, expected}, evaluated from top to bottom. A failure names the table and the row.
namespace mathutils {

inline constexpr int LOWEST = std::numeric_limits<int>::min();
inline constexpr int HIGHEST = std::numeric_limits<int>::max();

template <class T>
struct Case {
    T actual, expected;
};

template <class T>
void ExpectEqual(std::initializer_list<Case<T>> cases,
                 std::source_location table = std::source_location::current()) {
    const testing::ScopedTrace trace(table.file_name(), table.line(), "in this table");
    for (int row = 1; const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected) << "row " << row;
        ++row;
    }
}

/// Lets integers, flags and floats stand in one table.
struct AnyNumber {
    double value;

    template <std::convertible_to<double> T>
    AnyNumber(T number) : value(number) {}
};

inline void ExpectNear(std::initializer_list<Case<AnyNumber>> cases,
                       std::source_location table = std::source_location::current()) {
    const testing::ScopedTrace trace(table.file_name(), table.line(), "in this table");
    for (int row = 1; const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual.value, expected.value, 1e-4) << "row " << row;
        ++row;
    }
}

}  // namespace mathutils
