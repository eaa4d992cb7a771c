#include "mathutils/random_next.h"

#include <fmt/format.h>

#include "mathutils/rounding.h"

namespace mathutils {

RandomNext::RandomNext(int min, int max, std::optional<int> startingAt, bool indexMode)
    : _indexMode(indexMode) {
    Reconfigure(min, max, startingAt, true);
}

void RandomNext::Reconfigure(int min, int max, std::optional<int> startingAt, bool clear) {
    _range.SetMinMax(min, _indexMode ? detail::LastIndex(max) : max);
    const BufferInt earlier =
        std::exchange(_previous, BufferInt(std::max(HalfIntCeiled(_range.Length()), 1)));
    const auto applies = [&](std::optional<int> pick) { return !clear && pick && Contains(*pick); };
    for (int pick : earlier.Values()) {
        if (applies(pick)) _previous.Add(pick);
    }
    if (!applies(_value)) _value.reset();
    if (!applies(_unconfirmedChoice)) _unconfirmedChoice.reset();
    if (startingAt) ForceTo(*startingAt);
}

int RandomNext::GetNext(bool confirmed) {
    if (SingleMode()) return _range.Min();

    // A draw can pass a negative maximum, hence the wrap. The memory is shorter than the range, so the search
    // always ends.
    int pick = _range.Indexed(_range.Random());
    while (_previous.Contains(pick)) pick = _range.GetAppendedWithin(pick);

    // Every pick is remembered once, as it is made, so that a proposal turned down is not made again at once.
    Remember(pick);
    if (!confirmed) _unconfirmedChoice = pick;
    return pick;
}

int RandomNext::GetValue() {
    return _value && !SingleMode() ? *_value : GetNext();
}

int RandomNext::ForceTo(int forcedValue) {
    if (Contains(forcedValue)) Remember(forcedValue);
    return forcedValue;
}

void RandomNext::ConfirmChoice(int choice) {
    _previous.Add(choice);
    if (_value) _value = choice;
}

void RandomNext::ConfirmChoice() {
    _unconfirmedChoice.reset();
}

void RandomNext::Remember(int pick) {
    _previous.Add(pick);
    _value = pick;
}

std::string RandomNext::ToString() const {
    if (!_value) return "Rand choice: [empty]";
    return fmt::format("Rand choice: [{}{}{}]", *_value, _range.ToString(), _previous.ToString());
}

}  // namespace mathutils
