#pragma once

#include "engine/core/math.h"
#include "mathutils/int_tuples.h"
#include "mathutils/number.h"

/// Where a running number, counted from 1, lands when laid out in rows: x or `rowPos` is its place in its
/// row, y or `colPos` the number of that row. Both count from 1 unless `startAtZero`.
namespace mathutils {

/// Throws std::invalid_argument when the number overruns a row width below 1: no row would ever hold it.
IntPair ToGridPair(int number, int rowWidth, bool startAtZero = false);

inline engine::Vec2 ToGridVector(int number, int rowWidth, bool startAtZero = false) {
    return ToGridPair(number, rowWidth, startAtZero).ToVector();
}

template <Number T>
void ToGrid(int number, int rowWidth, bool startAtZero, T* rowPos, T* colPos) {
    const IntPair position = ToGridPair(number, rowWidth, startAtZero);
    *rowPos = position.x;
    *colPos = position.y;
}
inline void ToGrid(int number, int rowWidth, bool startAtZero, engine::Vec2* position) {
    *position = ToGridVector(number, rowWidth, startAtZero);
}
void ToGrid(int number, int rowWidth, auto*... position) {
    ToGrid(number, rowWidth, false, position...);
}

}  // namespace mathutils
