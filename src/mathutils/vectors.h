/*
 * Plain value types of five and six floats, which can be filled from one shared number or
 * component by component, and compared.
 */
#pragma once

namespace mathutils {

/// Five floats.
struct Vector5 {
    float x, y, z, w, v;

    // Without an argument all components are 0. Being explicit, it keeps a lone float from
    // silently becoming a vector.
    constexpr explicit Vector5(float shared = 0) : Vector5(shared, shared, shared, shared, shared) {}
    constexpr Vector5(float x, float y, float z, float w, float v) : x(x), y(y), z(z), w(w), v(v) {}

    static constexpr Vector5 Zero() { return Vector5(0); }
    static constexpr Vector5 One() { return Vector5(1); }

    bool operator==(const Vector5&) const = default;
};

/// Six floats.
struct Vector6 {
    float x, y, z, w, v, u;

    constexpr explicit Vector6(float shared = 0) : Vector6(shared, shared, shared, shared, shared, shared) {}
    constexpr Vector6(float x, float y, float z, float w, float v, float u)
        : x(x), y(y), z(z), w(w), v(v), u(u) {}

    static constexpr Vector6 Zero() { return Vector6(0); }
    static constexpr Vector6 One() { return Vector6(1); }

    // Compares component by component, so a vector holding NaN is not equal even to itself.
    bool operator==(const Vector6&) const = default;
};

}  // namespace mathutils
