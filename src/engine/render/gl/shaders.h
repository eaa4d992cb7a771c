#pragma once

#include <string_view>

/// On a software rasteriser every instruction of a fragment shader shows in the frame time. So whatever can
/// be is worked out per vertex, and the rest is compiled in only for the materials that use it.
namespace engine::gl::shaders {

/// Variants: TEXTURED, SHINY (rim light and highlight, per pixel).
extern const std::string_view MESH_VERTEX;
extern const std::string_view MESH_FRAGMENT;

/// Flat drawing. Variant: TEXTURED.
extern const std::string_view FLAT_VERTEX;
extern const std::string_view FLAT_FRAGMENT;

/// Copies a picture of premultiplied colour over the colours of the vertices, which are its backdrop: the
/// sky, which so costs no pass of its own.
extern const std::string_view PRESENT_VERTEX;
extern const std::string_view COPY_FRAGMENT;
/// The same, blurring along its edges. It reads whole pixels, which software does far faster than blends.
extern const std::string_view EDGE_FILTER_FRAGMENT;

}  // namespace engine::gl::shaders
