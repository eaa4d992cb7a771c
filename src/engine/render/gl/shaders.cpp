/*
 * GLSL ES sources for meshes, flat shapes and laying the finished 3D picture into the window. They
 * hold no version line or float precision, so whoever compiles them must put those in front, with
 * the variant's defines. Both mesh stages need the same defines, as one reads what the other
 * writes. Mesh colour leaves multiplied by its alpha, which the two fragment stages that go with
 * PRESENT_VERTEX rely on.
 */
#include "engine/render/gl/shaders.h"

namespace engine::gl::shaders {

// stretch.w picks an axis, and vertices on its positive side move by stretch.xyz: with (0, 3, 0,
// 1), y = 0.5 becomes 3.5 and y = -0.5 stays. The matrix holds rows, so the vector stands on its
// left. Cofactors turn normals inside out in a mirrored transform, which the determinant's sign
// undoes. Additive paint writes alpha 0, though its colour is still scaled by alpha.
const std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 toWorldRows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 stretch;

uniform mat4 worldToClip;
uniform vec4 eye, sunDirection, sunColor, ambientAbove, ambientBelow;
uniform vec4 fogPlane, materialColor, emission, uvTransform;
uniform vec4 switches;  // Unlit, opaque, additive, world texture coordinates.

out vec4 shade;  // Premultiplied.
out float fog;   // Not yet clamped, so that it is right all over a long triangle.
#ifdef TEXTURED
out vec2 textureUv;
#endif
#ifdef SHINY
out vec3 surfaceNormal, toEye;
out float opacity;
#endif

void main() {
    float side = dot(position, vec3(equal(stretch.www, vec3(0, 1, 2))));
    vec3 world = vec4(side > 0.0 ? position + stretch.xyz : position, 1) * toWorldRows;
    gl_Position = worldToClip * vec4(world, 1);
    fog = dot(fogPlane, vec4(world, 1));

    // The cofactors keep normals upright under uneven scale.
    vec3 x = toWorldRows[0].xyz, y = toWorldRows[1].xyz, z = toWorldRows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 normal = normalize(normalAndGlow.xyz * cofactors) * sign(dot(x, cofactors[0]));

    // The sun reaches a little way round, which hides the coarseness of a mesh at the edge of its shade.
    float sun = max(dot(normal, sunDirection.xyz) * 0.8 + 0.2, 0.0);
    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5) + sunColor.rgb * sun;
    light = mix(light, vec3(1), max(normalAndGlow.w, switches.x));

    vec4 paint = color * materialColor;
    float alpha = mix(paint.a, 1.0, switches.y) * tint.a;
    shade = vec4((paint.rgb * light + emission.rgb) * tint.rgb, 1.0 - switches.z) * alpha;
#ifdef TEXTURED
    textureUv = mix(uv, vec2(world.x, -world.z), switches.w) * uvTransform.xy + uvTransform.zw;
#endif
#ifdef SHINY
    surfaceNormal = normal;
    toEye = normalize(eye.xyz - world);
    opacity = alpha;
#endif
}
)";

// Interpolation shortens the normal, hence the second normalize. The floors of 1e-4 keep pow from
// a base of zero or less, where it can be undefined. fogColor.a is a cap, not an opacity: at 0.8,
// a fog of 1.5 counts as 0.8.
const std::string_view MESH_FRAGMENT = R"(
uniform vec4 fogColor;
in vec4 shade;
in float fog;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 textureUv;
#endif
#ifdef SHINY
uniform vec4 sunDirection;
uniform vec4 rim, highlight;  // A colour and a power each.
in vec3 surfaceNormal, toEye;
in float opacity;
#endif
out vec4 result;

void main() {
    vec4 color = shade;
#ifdef TEXTURED
    color *= texture(picture, textureUv);
#endif
#ifdef SHINY
    vec3 normal = normalize(surfaceNormal);
    float glancing = max(1.0 - abs(dot(normal, toEye)), 1e-4);
    float mirrored = max(dot(normal, normalize(toEye + sunDirection.xyz)), 1e-4);
    color.rgb += (rim.rgb * pow(glancing, rim.w) + highlight.rgb * pow(mirrored, highlight.w)) * opacity;
#endif
    // Additive colour has no alpha, so fog fades it to nothing.
    result = vec4(mix(color.rgb, fogColor.rgb * color.a, clamp(fog, 0.0, fogColor.a)), color.a);
}
)";

// Positions are in pixels from the bottom left: in a viewport 800 wide, x = 400 gives 400 / 800 *
// 2 - 1 = 0, the middle.
const std::string_view FLAT_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 pixel;  // Its width and height as shares of the viewport.
out vec4 shade;
out vec2 textureUv;

void main() {
    gl_Position = vec4(position * pixel.xy * 2.0 - 1.0, 1, 1);
    shade = color;
    textureUv = uv;
}
)";

// FLAT_VERTEX writes textureUv either way, so only this stage varies with TEXTURED.
const std::string_view FLAT_FRAGMENT = R"(
uniform sampler2D picture;
in vec4 shade;
in vec2 textureUv;
out vec4 result;

void main() {
#ifdef TEXTURED
    // The bias leans towards the sharper mipmap.
    result = texture(picture, textureUv, -0.4) * shade;
#else
    result = shade;
#endif
}
)";

// Shares its attribute locations with FLAT_VERTEX but skips 1, since texture coordinates come from
// the position.
const std::string_view PRESENT_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 2) in vec4 color;
uniform vec4 pixel;
out vec4 backdrop;
out vec2 textureUv;

void main() {
    textureUv = position * pixel.xy;
    gl_Position = vec4(textureUv * 2.0 - 1.0, 1, 1);
    backdrop = color;
}
)";

// Alpha 0.25 lets three quarters of the backdrop through; additive light, with alpha 0, adds to
// all of it.
const std::string_view COPY_FRAGMENT = R"(
uniform sampler2D picture;
in vec4 backdrop;
in vec2 textureUv;
out vec4 result;

void main() {
    vec4 color = texture(picture, textureUv);
    result = vec4(color.rgb + backdrop.rgb * (1.0 - color.a), 1);
}
)";

// AT is a macro because textureOffset takes only constant offsets; place must be set before its
// first use. White above black gives contrast (0, 3) and weight (0.3, 0): the left and right
// neighbours count 0.3 each, the pixel 0.4. The floor of 0.1 avoids dividing by zero where all is
// even.
const std::string_view EDGE_FILTER_FRAGMENT = R"(
uniform sampler2D picture;
in vec4 backdrop;
in vec2 textureUv;
out vec4 result;

// The backdrop changes too slowly to tell one pixel from its neighbours. Light added over it saturates, as
// it would have had the backdrop been in the picture. The picture is read through a nearest, clamped sampler
// a quarter of a pixel off the centres, where no way of rounding takes a neighbour.
vec2 place;
#define AT(x, y) Over(textureOffset(picture, place, ivec2(x, y)))

vec3 Over(vec4 color) {
    return min(color.rgb + backdrop.rgb * (1.0 - color.a), 1.0);
}

void main() {
    place = textureUv - 0.25 / vec2(textureSize(picture, 0));
    vec3 here = AT(0, 0);
    vec3 left = AT(-1, 0), right = AT(1, 0), below = AT(0, -1), above = AT(0, 1);
    // The contrast across one axis blurs along the other; a diagonal edge needs less of both.
    vec2 contrast = vec2(dot(abs(right - left), vec3(1)), dot(abs(above - below), vec3(1)));
    vec2 weight = contrast.yx * (0.3 / max(max(contrast.x, contrast.y), 0.1));
    weight /= 1.0 + 2.5 * min(weight.x, weight.y);
    vec3 blur = (left + right - 2.0 * here) * weight.x + (below + above - 2.0 * here) * weight.y;
    result = vec4(here + blur, 1);
}
)";

}  // namespace engine::gl::shaders
