/*
 * Loads insets from a list of two numbers, or otherwise by way of a `Vec4`.
 */
#include "engine/ui/insets.h"

namespace engine {

void Codec<Insets>::Load(Insets& field, const Value& value, LoadContext& context) {
    if (value.IsList() && value.AsList().size() == 2) {
        const auto pair = LoadField<Vec2>(value, context);
        // `[8, 4]` gives 8 left and right, 4 top and bottom.
        field = {pair.x, pair.x, pair.y, pair.y};
    } else {
        const auto all = LoadField<Vec4>(value, context);
        field = {all[0], all[1], all[2], all[3]};
    }
}

}  // namespace engine
