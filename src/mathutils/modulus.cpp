/*
 * Divides floats and integers into a whole count and a remainder, with extra results written
 * through optional pointers. MultiplesAsFloat and MultiplesInt do the counting, and the other
 * counting functions convert or test what they return. Integer division runs in 64 bits and is
 * narrowed at the end.
 */
#include "mathutils/modulus.h"

#include <cmath>

#include "mathutils/rounding.h"
#include "mathutils/scalar.h"

namespace mathutils {

using namespace detail;

float MultiplesAsFloat(float smallerValue, float largerValue, float* remainder) {
    if (smallerValue == 0) {
        Put(remainder, 0);
        return 0;
    }
    // Takes the sign of largerValue, and must keep it for the subtraction below: for 2 into -7 it
    // is -1, so the count is -6 / 2 = -3 and the reported remainder 1.
    const float rest = std::fmod(largerValue, smallerValue);
    Put(remainder, Abs(rest));
    // The quotient is whole on paper, but may come out a hair short of it.
    return std::round((largerValue - rest) / smallerValue);
}

int Multiples(float smallerValue, float largerValue, int* remainder) {
    float rest = 0;
    const float count = MultiplesAsFloat(smallerValue, largerValue, &rest);
    // Drops the fraction: 2.5 into 9 goes 3 times and leaves 1.5, reported as 1. This is written
    // even if the count then proves too large and throws.
    if (remainder) *remainder = Truncate(rest);
    return Truncate(count);
}

int MultiplesInt(int smallerValue, int largerValue, int* remainder) {
    if (smallerValue == 0) {
        Put(remainder, 0);
        return 0;
    }
    Put(remainder, Narrow(Magnitude(Widen(largerValue) % smallerValue)));
    // The lowest int divided by -1 is one more than an int holds; in 64 bits that is a plain
    // number, which Narrow turns into std::overflow_error.
    return Narrow(Widen(largerValue) / smallerValue);
}

float MultiplesIntAsFloat(int smallerValue, int largerValue, int* remainder) {
    return MultiplesInt(smallerValue, largerValue, remainder);
}

float MultiplesIntAsFloat(int smallerValue, int largerValue, float* remainder) {
    int rest = 0;
    const float count = MultiplesIntAsFloat(smallerValue, largerValue, &rest);
    Put(remainder, rest);
    return count;
}

bool HasEvenMultiples(float smallerValue, float largerValue, float* remainder) {
    return IsEven(MultiplesAsFloat(smallerValue, largerValue, remainder));
}

bool HasOddMultiples(float smallerValue, float largerValue, float* remainder) {
    return !HasEvenMultiples(smallerValue, largerValue, remainder);
}

int RemainderInt(int value, int divider, int* resultSansRemainder) {
    if (resultSansRemainder) *resultSansRemainder = divider == 0 ? 0 : FlooredIntDivision(value, divider);
    return divider == 0 ? value : Narrow(Widen(value) % divider);
}

float CalculateModulus(float value, float modulator, bool* wasNegative) {
    // Read from the input, since the result can lose the sign: -4 by 2 leaves zero but still
    // counts as negative. A modulator of 0 gives NaN.
    Put(wasNegative, value < 0);
    return std::fmod(value, modulator);
}

float CalculateModulusAbs(float value, float modulator, bool* wasNegative) {
    return Abs(CalculateModulus(value, modulator, wasNegative));
}

}  // namespace mathutils
