/*
 * Keeps a sliding window of numbers packed oldest first at the front of an array, with the count
 * and capacity held by the base class. Add() appends until the count reaches the capacity and
 * shifts from then on. The queries read through Values(), which checks the count against the
 * array, whereas ToString() prints the whole array.
 */
#include "mathutils/buffer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "mathutils/scalar.h"
#include "mathutils/text.h"

namespace mathutils {

namespace {

// Each buffer class has its own Operation, so the type follows the buffer. Average is not handled
// here; Buffer::Get() takes it out first.
template <class B>
auto Pick(const B& buffer, typename B::Operation goal) {
    switch (goal) {
        case B::Operation::Minimum: return buffer.GetMinimum();
        case B::Operation::Maximum: return buffer.GetMaximum();
        case B::Operation::Smallest: return buffer.GetSmallest();
        case B::Operation::Largest: return buffer.GetLargest();
        default: throw std::invalid_argument("Unknown buffer operation");
    }
}

}  // namespace

void ClasstypeBuffers::InitializeBuffer(int length, bool clearCurrentValues) {
    // With a capacity of 0 an empty buffer would count as filled, and Add() would write before the
    // first element.
    _lengthMax = std::max(length, 1);
    if (clearCurrentValues) Clear();
}

template <Number T>
void BasicBuffer<T>::Add(T value) {
    // Going through Values() makes a count larger than the array throw before anything is written.
    const size_t stored = Values().size();
    if (IsFilled()) {
        // Adding 4 to a full [1, 2, 3] shifts it to [2, 3, 3], then overwrites the end to give [2,
        // 3, 4].
        std::shift_left(_array.begin(), _array.begin() + stored, 1);
        _array[stored - 1] = value;
    } else {
        // For an array of length 0 this throws before the count is raised.
        _array.at(stored) = value;
        AppendTotalsAndFlags();
    }
}

template <Number T>
std::span<const T> BasicBuffer<T>::Values() const {
    if (TotalStored() > std::ssize(_array))
        throw std::out_of_range("The buffer is shorter than its count of values");
    return std::span(_array).first(TotalStored());
}

template <Number T>
bool BasicBuffer<T>::Contains(int queryValue) const {
    return std::ranges::count(Values(), static_cast<T>(queryValue)) > 0;
}

template <Number T>
T BasicBuffer<T>::GetLast() const {
    return IsEmpty() ? -1 : Values().back();
}

template <Number T>
T BasicBuffer<T>::GetMinimum() const {
    return IsEmpty() ? -1 : std::ranges::min(Values());
}

template <Number T>
T BasicBuffer<T>::GetMaximum() const {
    return IsEmpty() ? -1 : std::ranges::max(Values());
}

// For [-2, 3, -5] this gives -2 and GetLargest() gives -5, while the minimum is -5 and the maximum
// 3.
template <Number T>
T BasicBuffer<T>::GetSmallest() const {
    return IsEmpty() ? -1 : std::ranges::min(Values(), IsSmaller<T, T>);
}

template <Number T>
T BasicBuffer<T>::GetLargest() const {
    return IsEmpty() ? -1 : std::ranges::max(Values(), IsSmaller<T, T>);
}

template <Number T>
float BasicBuffer<T>::GetAverage() const {
    const std::span values = Values();
    // Starting from 0.0 sums in double, so integers neither overflow nor divide as integers: 1 and
    // 2 average 1.5.
    return IsEmpty() ? -1 : std::accumulate(values.begin(), values.end(), 0.0) / TotalStored();
}

template <Number T>
void BasicBuffer<T>::Resize(int length, bool clearCurrentValues) {
    // Checked first, so a refused length leaves the buffer as it was.
    if (length < 0) throw std::invalid_argument("A buffer cannot have a negative length");
    _array.assign(length, 0);
    InitializeBuffer(length, clearCurrentValues);
}

template <Number T>
const BasicBuffer<T>& BasicBuffer<T>::With(T value) {
    Add(value);
    return *this;
}

template class BasicBuffer<float>;
template class BasicBuffer<int>;

float Buffer::Get(Operation goal) const {
    return goal == Operation::Average ? GetAverage() : Pick(*this, goal);
}

std::string Buffer::ToString() const {
    if (IsEmpty()) return "Buffer: [empty]";
    // After a resize to 0 that kept the count, at() throws here, before subspan(1) could run past
    // the empty array.
    std::string text = "Buffer: [" + FloatText(_array.at(0), "0.00");
    for (float value : std::span(_array).subspan(1)) text += ", " + FloatText(value);
    return text + "]";
}

int BufferInt::Get(Operation goal) const {
    return Pick(*this, goal);
}

std::string BufferInt::ToString() const {
    return IsEmpty() ? "IntBuffer: [empty]" : fmt::format("IntBuffer: [{}]", fmt::join(_array, ", "));
}

}  // namespace mathutils
