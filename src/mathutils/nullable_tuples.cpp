/*
 * Turns nullable pairs and trios into text, testing for the wholly absent case first so that it
 * gives one word, not a row of NULLs.
 */
#include "mathutils/nullable_tuples.h"

#include "mathutils/text.h"

namespace mathutils {

namespace {

std::string Text(std::optional<int> component) {
    return StringFromNullableInt(component, "NULL");
}

}  // namespace

std::string IntPairNullable::ToString() const {
    return IsNull() ? "Null" : Text(nullableX) + ", " + Text(nullableY);
}

std::string NIntTrio::ToString() const {
    return IsNull() ? "Null" : Text(nullableX) + ", " + Text(nullableY) + ", " + Text(nullableZ);
}

}  // namespace mathutils
