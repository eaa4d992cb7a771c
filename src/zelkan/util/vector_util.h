#pragma once

#include "engine/core/math.h"

namespace zelkan::util {

template <glm::length_t SIZE>
using Vector = glm::vec<SIZE, float>;

/// Copies of a vector with one component replaced.
class VectorExtensions {
public:
    // clang-format off
    template <glm::length_t SIZE> static Vector<SIZE> NewX(Vector<SIZE> v, float x) { return With<0>(v, x); }
    template <glm::length_t SIZE> static Vector<SIZE> NewY(Vector<SIZE> v, float y) { return With<1>(v, y); }
    template <glm::length_t SIZE> static Vector<SIZE> NewZ(Vector<SIZE> v, float z) { return With<2>(v, z); }
    template <glm::length_t SIZE> static Vector<SIZE> NewW(Vector<SIZE> v, float w) { return With<3>(v, w); }
    // clang-format on

private:
    template <glm::length_t AXIS, glm::length_t SIZE>
    static Vector<SIZE> With(Vector<SIZE> vector, float value) {
        static_assert(AXIS < SIZE, "the vector has no such component");
        vector[AXIS] = value;
        return vector;
    }
};

using VectorExtension = VectorExtensions;

struct VectorUtil {
    /// Each pair of components is equal to within a millionth of the larger.
    template <glm::length_t SIZE>
    static bool Approximately(Vector<SIZE> a, Vector<SIZE> b) {
        for (glm::length_t axis = 0; axis < SIZE; ++axis) {
            if (!engine::Approximately(a[axis], b[axis])) return false;
        }
        return true;
    }

    /// The square of the distance, summed in double precision.
    template <glm::length_t SIZE>
    static float SqrDistance(Vector<SIZE> a, Vector<SIZE> b) {
        const glm::vec<SIZE, double> difference = a - b;
        return static_cast<float>(glm::dot(difference, difference));
    }
};

}  // namespace zelkan::util
