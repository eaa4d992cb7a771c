#pragma once

#include <optional>
#include <string>

#include "mathutils/buffer.h"
#include "mathutils/range_int.h"

namespace mathutils {

/// Picks integers from min to max and avoids its recent picks, of which it remembers half the range's length.
class RandomNext {
public:
    explicit RandomNext(int max) : RandomNext(0, max) {}
    RandomNext(int min, int max, std::optional<int> startingAt = {})
        : RandomNext(min, max, startingAt, false) {}

    /// Takes new bounds. Without `clear`, the newest picks that still apply stay in the memory.
    void Reconfigure(int min, int max, std::optional<int> startingAt, bool clear);
    void Reconfigure(int min, int max, bool clear) { Reconfigure(min, max, std::nullopt, clear); }
    void Reconfigure(int max, bool clear) { Reconfigure(0, max, clear); }

    /// Remembers the pick as it makes it. One that is not confirmed waits for ConfirmChoice.
    int GetNext(bool confirmed = true);
    /// The latest pick; makes one if there is none.
    int GetValue();
    /// Counts the value as picked if it lies in the range, and returns it either way.
    int ForceTo(int forcedValue);

    /// Remembers a value as picked. It becomes the latest pick only if there is one already.
    void ConfirmChoice(int choice);
    /// Accepts the unconfirmed pick, if there is one, which was remembered when it was made.
    void ConfirmChoice();
    void ConfirmLastChoice() { ConfirmChoice(); }

    bool Contains(int queryValue) const { return _range.Contains(queryValue); }
    bool HasValue() const { return _value.has_value(); }
    std::string ToString() const;

protected:
    /// In index mode `max` is an array's length, one past the last value.
    RandomNext(int min, int max, std::optional<int> startingAt, bool indexMode);

private:
    bool SingleMode() const { return _range.Length() == 0; }
    void Remember(int pick);

    bool _indexMode;
    RangeInt _range;
    BufferInt _previous{1};
    std::optional<int> _value, _unconfirmedChoice;
};

/// A RandomNext over the indexes of an array: wherever that takes a maximum, this takes the array's length.
class RandomIndex : public RandomNext {
public:
    explicit RandomIndex(int arrayLength) : RandomIndex(0, arrayLength) {}
    RandomIndex(int minIndex, int arrayLength, std::optional<int> startingAt = {})
        : RandomNext(minIndex, arrayLength, startingAt, true) {}
};

/// A picker that proposes values, for a caller that may turn them down.
template <std::derived_from<RandomNext> Picker>
class Confirmed : public Picker {
public:
    using Picker::Picker;

    int GetNextUnconfirmed() { return this->GetNext(false); }
};

using RandomNextConfirmed = Confirmed<RandomNext>;
using RandomIndexConfirmed = Confirmed<RandomIndex>;

}  // namespace mathutils
