#pragma once

#include "mathutils/number.h"

/// How often one number fits into another, and what is left.
namespace mathutils {

// The count of multiples is negative when the signs differ; the remainder never is. Zero fits 0 times and
// leaves 0.

float MultiplesAsFloat(float smallerValue, float largerValue, float* remainder = nullptr);
int Multiples(float smallerValue, float largerValue, int* remainder = nullptr);
int MultiplesInt(int smallerValue, int largerValue, int* remainder = nullptr);
float MultiplesIntAsFloat(int smallerValue, int largerValue, int* remainder = nullptr);
float MultiplesIntAsFloat(int smallerValue, int largerValue, float* remainder);
bool HasEvenMultiples(float smallerValue, float largerValue, float* remainder = nullptr);
bool HasOddMultiples(float smallerValue, float largerValue, float* remainder = nullptr);

/// The remainder, with the sign of `value`; `resultSansRemainder` receives the quotient rounded down.
/// A divider of 0 fits 0 times and leaves the whole value.
int RemainderInt(int value, int divider, int* resultSansRemainder = nullptr);

/// The remainder with the sign of `value`.
float CalculateModulus(float value, float modulator, bool* wasNegative = nullptr);
/// The remainder without a sign.
float CalculateModulusAbs(float value, float modulator, bool* wasNegative = nullptr);

// In place.

void CalculateModulus(std::same_as<float> auto* value, auto... rest) {
    *value = CalculateModulus(*value, rest...);
}
void CalculateModulusAbs(std::same_as<float> auto* value, auto... rest) {
    *value = CalculateModulusAbs(*value, rest...);
}

// Short names, for a value or a pointer to one.

auto Modulus(auto value, float modulator, bool* wasNegative = nullptr) {
    return CalculateModulus(value, modulator, wasNegative);
}
auto ModulusAbs(auto value, float modulator, bool* wasNegative = nullptr) {
    return CalculateModulusAbs(value, modulator, wasNegative);
}
auto Modulus1(auto value, bool* wasNegative = nullptr) {
    return Modulus(value, 1, wasNegative);
}
auto Modulus1Abs(auto value, bool* wasNegative = nullptr) {
    return ModulusAbs(value, 1, wasNegative);
}

}  // namespace mathutils
