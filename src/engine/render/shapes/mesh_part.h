#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/random_range.h"
#include "engine/render/shapes/shape.h"

namespace engine::shapes {

/// A piece of a mesh as content describes it: a shape, another mesh and further parts, which are painted,
/// posed and multiplied together. The notation is in docs/content-3d.md.
class MeshPart {
public:
    void Describe(Fields& fields);

    /// Raises DataError.
    Geometry Build() const;

private:
    enum class Along { X, Y, Z, Out };

    struct Pose {
        Vec3 position;
        Vec3 rotation;
        Vec3 scale{1};

        void Describe(Fields& fields);
        Mat4 Matrix() const;
    };

    /// Copies, each one step further than the last.
    struct Repeat {
        int count = 1;
        Pose step;

        void Describe(Fields& fields);
        Geometry Apply(const Geometry& one) const;
    };

    /// Copies at random, the same for a seed on every machine.
    struct Scatter {
        int count = 1;
        int seed = 0;
        Vec3 area;
        Vec3 rotation;
        RandomRange scale = 1;
        RandomRange height = 1;
        std::vector<Color> colors;

        void Describe(Fields& fields);
        Geometry Apply(const Geometry& one, const Mat4& pose) const;
    };

    Geometry Paint(Surface surface) const;
    Mat4 Placement() const;

    Shape _shape;
    std::shared_ptr<Mesh> _mesh;
    std::vector<MeshPart> _parts;

    Color _color;
    Gradient _gradient;
    Along _along = Along::Y;
    float _glow = 0;
    bool _isFaceted = false;

    Pose _pose;
    std::optional<Vec3> _onSphere;
    std::optional<Repeat> _repeat;
    std::optional<Scatter> _scatter;
    bool _isMirrored = false;
};

}  // namespace engine::shapes
