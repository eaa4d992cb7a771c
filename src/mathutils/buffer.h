#pragma once

#include <span>
#include <string>
#include <vector>

#include "mathutils/number.h"

namespace mathutils {

/// The counters of a window over the last values added.
class ClasstypeBuffers {
public:
    /// Sets the capacity, which is at least 1.
    void InitializeBuffer(int length, bool clearCurrentValues);
    /// Forgets the values without erasing them.
    void Clear() { _totalStored = 0; }

    int LengthMax() const { return _lengthMax; }
    int TotalStored() const { return _totalStored; }
    int NextFreeIndex() const { return _totalStored; }
    int LastIndex() const { return _totalStored - 1; }
    bool IsEmpty() const { return _totalStored == 0; }
    bool IsFilled() const { return _totalStored >= _lengthMax; }
    bool HasMultipleValues() const { return _totalStored > 1; }

protected:
    ~ClasstypeBuffers() = default;

    void AppendTotalsAndFlags() { ++_totalStored; }

private:
    int _lengthMax = 1, _totalStored = 0;
};

/// A window over the last values added; once it is full, each new value pushes out the oldest.
///
/// Every query gives -1 while it is empty. Adding to a buffer of length 0, or using one that was resized
/// below its count without clearing, throws std::out_of_range.
template <Number T>
class BasicBuffer : public ClasstypeBuffers {
public:
    explicit BasicBuffer(int length) { Resize(length, true); }

    void Add(T value);

    /// The stored values, oldest first.
    std::span<const T> Values() const;
    bool Contains(int queryValue) const;
    T GetLast() const;
    T GetMinimum() const;
    T GetMaximum() const;
    /// The value nearest to zero, with its sign.
    T GetSmallest() const;
    /// The value furthest from zero, with its sign.
    T GetLargest() const;
    float GetAverage() const;

    T AddAndGetMinimum(T value) { return With(value).GetMinimum(); }
    T AddAndGetMaximum(T value) { return With(value).GetMaximum(); }
    T AddAndGetSmallest(T value) { return With(value).GetSmallest(); }
    T AddAndGetLargest(T value) { return With(value).GetLargest(); }
    float AddAndGetAverage(T value) { return With(value).GetAverage(); }

protected:
    void Resize(int length, bool clearCurrentValues);

    std::vector<T> _array;

private:
    const BasicBuffer& With(T value);
};

class Buffer : public BasicBuffer<float> {
public:
    enum class Operation { Minimum, Maximum, Smallest, Largest, Average };

    using BasicBuffer::BasicBuffer;

    /// Every value becomes 0; without `clearCurrentValues` they still count as stored.
    void SetNew(int newLength, bool clearCurrentValues) { Resize(newLength, clearCurrentValues); }
    float Get(Operation goal) const;
    /// "Buffer: [1.50, 2.5, 0]", unfilled places included.
    std::string ToString() const;
};

class BufferInt : public BasicBuffer<int> {
public:
    enum class Operation { Minimum, Maximum, Smallest, Largest };

    using BasicBuffer::BasicBuffer;

    /// Every value becomes 0; without `clearCurrentValues` they still count as stored.
    void SetNewLength(int newLength, bool clearCurrentValues) { Resize(newLength, clearCurrentValues); }
    int Get(Operation goal) const;
    /// "IntBuffer: [5, 0, 0]", unfilled places included.
    std::string ToString() const;
};

}  // namespace mathutils
