/*
 * Turns a part's description into geometry in a fixed order: the shape, the mesh and the built
 * parts are gathered, painted as one, then scattered, repeated and mirrored. As painting comes
 * before copying, a gradient runs over the single piece and each copy carries it whole. Parts
 * nest, since building one builds those inside it by the same steps.
 */
#include "engine/render/shapes/mesh_part.h"

#include <algorithm>

namespace engine::shapes {

namespace {

constexpr size_t MOST_VERTICES = 1'000'000;

void CheckCount(int count, const Geometry& one) {
    // The sign is tested first, because the cast would turn a negative count into a huge one. The
    // product is taken in size_t, beyond the range of int.
    if (count < 0 || static_cast<size_t>(count) * one.vertices.size() > MOST_VERTICES)
        throw DataError("the count is negative or makes too many vertices");
}

/// Each axis from -0.5 to 0.5.
Vec3 InUnitBox(Random& random) {
    // Braces fix the order of the three draws, so a seed gives the same x, y and z with any
    // compiler.
    return Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
}

}  // namespace

void MeshPart::Pose::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

Mat4 MeshPart::Pose::Matrix() const {
    // Applied to a point from right to left: scaled, then turned, then moved.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(rotation)), scale);
}

void MeshPart::Repeat::Describe(Fields& fields) {
    fields("count", count);
    step.Describe(fields);
}

Geometry MeshPart::Repeat::Apply(const Geometry& one) const {
    CheckCount(count, one);
    Geometry all;
    Mat4 pose(1);
    // The steps compound, each in the frame of the copy before: a step of 2 along x with scale 0.5
    // puts copies at 0, 2 and 3.
    for (int i = 0; i < count; ++i, pose *= step.Matrix()) Append(all, one, pose);
    return all;
}

void MeshPart::Scatter::Describe(Fields& fields) {
    fields("count", count);
    fields("seed", seed);
    fields("area", area);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("height", height);
    fields("colors", colors);
}

Geometry MeshPart::Scatter::Apply(const Geometry& one, const Mat4& pose) const {
    CheckCount(count, one);
    // Each copy turns and grows about its own origin, wherever the pose has put that.
    const Mat4 inPlace = glm::mat3(pose);
    Random random(seed);
    std::vector<std::pair<Pose, Color>> copies;
    for (int i = 0; i < count; ++i) {
        // The draws must keep their number and order, or every later copy of an existing seed
        // changes. An area of 4 spreads copies from -2 to 2 round the pose.
        Pose copy{Vec3(pose[3]) + InUnitBox(random) * area, InUnitBox(random) * rotation,
                  Vec3(scale.Pick(random))};
        copy.scale.y *= height.Pick(random);
        const Color tint = colors.empty() ? WHITE : random.OneOf(colors);
        copies.emplace_back(copy, tint);
    }

    // Cameras mostly look along +z, and what the nearer copies hide then costs no shading.
    std::ranges::stable_sort(copies, {}, [](const auto& copy) { return copy.first.position.z; });
    Geometry all;
    for (const auto& [copy, tint] : copies) Append(all, one, copy.Matrix() * inPlace, tint);
    return all;
}

void MeshPart::Describe(Fields& fields) {
    _shape.Describe(fields);
    fields("mesh", _mesh);
    fields("parts", _parts);
    fields("color", _color);
    fields("gradient", _gradient);
    fields("along", _along);
    fields("glow", _glow);
    fields("faceted", _isFaceted);
    _pose.Describe(fields);
    fields("onSphere", _onSphere);
    fields("repeat", _repeat);
    fields("scatter", _scatter);
    fields("mirror", _isMirrored);
}

Geometry MeshPart::Build() const {
    if (!_shape.kind && !_mesh && _parts.empty()) throw DataError("expected a shape, a mesh or parts");
    Surface whole = _shape.Generate();
    if (_mesh) {
        _mesh->KeepGeometry();
        Append(whole.geometry, _mesh->GetGeometry(), Mat4(1));
    }
    for (size_t i = 0; i < _parts.size(); ++i) {
        DataError::Within("parts: [" + std::to_string(i) + "]",
                          [&] { Append(whole.geometry, _parts[i].Build(), Mat4(1)); });
    }
    const Geometry one = Paint(std::move(whole));

    // Without a scatter, the default one makes a single untinted copy exactly at the placement, so
    // both cases share this path.
    Geometry all = _scatter.value_or(Scatter()).Apply(one, Placement());
    if (_repeat) all = _repeat->Apply(all);
    // A copy of the geometry is passed because the original grows while it is appended to.
    if (_isMirrored) Append(all, Geometry(all), glm::scale(Mat4(1), Vec3(-1, 1, 1)));
    return all;
}

Geometry MeshPart::Paint(Surface surface) const {
    Geometry& geometry = surface.geometry;
    if (!_gradient.Keys().empty()) {
        std::vector<float> times = std::move(surface.outward);
        // Only the shape's vertices come with an outward value; those of the mesh and the parts
        // are filled in with 1.
        times.resize(geometry.vertices.size(), 1);
        // Out keeps the outward values. The three axes replace them with the place within the
        // bounds: on a piece from -1 to 1, a vertex at 0.5 gets 0.75.
        if (const int axis = static_cast<int>(_along); axis >= 0 && axis < 3) {
            const Bounds bounds = BoundsOf(geometry);
            // The least length keeps a piece that is flat along this axis from dividing by zero.
            const float start = bounds.Min()[axis], length = std::max(bounds.Size()[axis], 1e-6f);
            for (size_t i = 0; i < times.size(); ++i)
                times[i] = (geometry.vertices[i].position[axis] - start) / length;
        }
        // Just inside the ends, where keys usually are, so that nothing is cut for them.
        for (float& time : times) time = std::clamp(time, 0.0f, 0.9999f);
        geometry = Painted(geometry, times, _gradient);
    }
    for (MeshVertex& vertex : geometry.vertices) {
        vertex.color = vertex.color * _color;
        // The larger glow wins, so a part inside that already glows more is not dimmed.
        vertex.glow = std::max(vertex.glow, _glow);
    }
    return _isFaceted ? Faceted(geometry) : std::move(geometry);
}

Mat4 MeshPart::Placement() const {
    if (!_onSphere) return _pose.Matrix();
    const Mat4 turn = glm::mat4_cast(FromEuler({_onSphere->y, -_onSphere->x, 0}));
    // The pose acts first, then the piece moves out by z, and last the turn swings it round the
    // centre.
    return glm::translate(turn, -FORWARD * _onSphere->z) * _pose.Matrix();
}

}  // namespace engine::shapes
