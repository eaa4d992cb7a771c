#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace engine {

/// The light, fog and sky of a place. The defaults are a neutral daylight with neither fog nor sky.
struct Atmosphere {
    Vec3 sunDirection{-0.4f, 0.8f, -0.6f};  ///< Towards the sun.
    Color sunColor{0.48f, 0.47f, 0.45f};
    Color ambientAbove{0.64f, 0.65f, 0.68f};  ///< What lights a surface that faces up,
    Color ambientBelow{0.48f, 0.46f, 0.52f};  ///< and one that faces down.

    Color fogColor = CLEAR;  ///< Its alpha is how thick the fog gets.
    float fogStart = 20;
    float fogEnd = 100;

    Gradient sky;  ///< By degrees above the horizon. With no keys the camera's clear colour shows.
};

/// Gives its scene an atmosphere. A scene may hold several: the one enabled last counts.
class Environment : public Component {
public:
    /// That of the active scene, or the default one.
    static const Atmosphere& Current();

    void Describe(Fields& fields) override;

    Atmosphere atmosphere;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
