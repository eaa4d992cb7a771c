#pragma once

#include <string_view>

/// On a software rasteriser every instruction of a fragment shader shows in the frame time. So whatever can
/// be is worked out per vertex, and the rest is compiled in only for the materials that use it.
namespace engine::gl::shaders {

/// Variants: TEXTURED, SHINY (rim light and highlight, per pixel).
extern const std::string_view MESH_VERTEX;
extern const std::string_view MESH_FRAGMENT;

/// Flat drawing, on the far plane. Variant: TEXTURED.
extern const std::string_view FLAT_VERTEX;
extern const std::string_view FLAT_FRAGMENT;

/// With FLAT_VERTEX: copies a picture.
extern const std::string_view COPY_FRAGMENT;
/// The same, blurring along its edges. It reads whole pixels, which software does far faster than blends.
extern const std::string_view EDGE_FILTER_FRAGMENT;

}  // namespace engine::gl::shaders
