#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

/// A value that changes in straight lines from key to key, and holds before the first and after the last.
/// In content: `[[0, 1], [0.5, 3], [1, 0]]`, or a bare value for a constant.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve() = default;
    Curve(T constant) : _keys{{0, constant}} {}
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    const std::vector<Key>& Keys() const { return _keys; }

    /// A default T when there are no keys.
    T Evaluate(float time) const {
        if (_keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
        if (next == _keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == _keys.end()) return last.value;
        return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
    }

private:
    std::vector<Key> _keys;
};

using AnimationCurve = Curve<float>;
using Gradient = Curve<Color>;

template <class T>
struct Codec<Curve<T>> {
    static void Load(Curve<T>& field, const Value& value, LoadContext& context) {
        if (!value.IsList() || value.AsList().empty() || !value.AsList()[0].IsList()) {
            field = LoadField<T>(value, context);
            return;
        }
        std::vector<typename Curve<T>::Key> keys;
        for (const Value& key : value.AsList()) {
            if (key.AsList().size() != 2) throw DataError("a key is [time, value]");
            const float time = key.AsList()[0].AsFloat();
            if (!keys.empty() && time < keys.back().time) throw DataError("the keys are out of order");
            keys.push_back({time, LoadField<T>(key.AsList()[1], context)});
        }
        field = Curve<T>(std::move(keys));
    }
};

}  // namespace engine
