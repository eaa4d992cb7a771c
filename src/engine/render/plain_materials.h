#pragma once

#include "engine/render/material.h"

/// What renderers draw with when they are given no material.
namespace engine::plain_materials {

/// White, lit and opaque.
const Material& Surface();
/// An additive spot of light.
const Material& Glow();
/// A white, soft-edged disc that is drawn before other transparent things.
const Material& Blob();
/// Unlit, and in front of everything.
const Material& Line();

}  // namespace engine::plain_materials
