/*
 * Builds meshes from short descriptions in text and judges them by measuring the triangles that
 * come out. MeshTest::Build turns the fields of a case into a mesh, and Measure sums its volume,
 * its area towards -z and its faulty normals, which the tables set against values known from
 * geometry. The other tests look at colours, bounds and the release of vertices after an upload,
 * and at the errors that faulty descriptions throw.
 */
#include "engine/render/mesh.h"

#include "support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr float PI = glm::pi<float>();

class MeshTest : public support::WorldTest {
protected:
    // Each call adds its mesh under the same name, so a test keeps hold of one through the
    // returned pointer. The cast is unchecked and relies on the type written in front of the
    // fields.
    std::shared_ptr<Mesh> Build(const std::string& fields) {
        return std::static_pointer_cast<Mesh>(assets->Add("Mesh", "{type: Mesh, " + fields + "}"));
    }
};

struct Measures {
    float volume = 0;     ///< Right only for a closed surface that is wound outwards.
    float frontArea = 0;  ///< Of what faces -z.
    // Corners whose normal does not point to the side that their triangle is wound to face. A
    // triangle without area adds three.
    int inwardNormals = 0;
};

Measures Measure(const Mesh& mesh) {
    const auto& [vertices, indices] = mesh.GetGeometry();
    Measures measures;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        // Points to the side that the winding faces, and is twice as long as the triangle's area.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // surface the parts outside cancel out, wherever the mesh lies; inward winding makes the
        // sum negative.
        measures.volume += glm::dot(a.position, face) / 6;
        // Triangles turned away give a negative value and count as 0, so a back side does not
        // cancel the front.
        measures.frontArea += std::max(-face.z / 2, 0.0f);
        for (const MeshVertex* corner : {&a, &b, &c})
            measures.inwardNormals += !(glm::dot(corner->normal, face) > 0);
    }
    return measures;
}

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwards) {
    // The slab with radius 1 loses four corner squares of its 2 by 4 outline and gains a circle: 8
    // - 4 + PI. A radius of 5 has to be held to half the size, which leaves a ball of radius 1.
    // The torus has a tube of radius 0.5 around a circle of radius 2: 2 * PI * PI * 2 * 0.25 = PI
    // * PI.
    const std::pair<const char*, float> cases[] = {
        {"shape: Box, size: [1, 2, 3]", 6},
        {"shape: Box, scale: [-1, 2, 1], faceted: true", 2},
        {"shape: Box, position: [2, 0, 0], mirror: true, repeat: {count: 3, position: [0, 2, 0]}", 6},
        {"shape: Slab, size: [2, 1, 4], radius: 1, segments: 12", 4 + PI},
        {"shape: Slab, size: [2, 1, 4], radius: 0", 8},
        {"shape: RoundedBox, size: 2, radius: 5, segments: 16", PI * 4 / 3},
        {"shape: Sphere, size: [2, 4, 2], segments: 64", PI * 8 / 3},
        {"shape: Sphere, size: 2, segments: 64, gradient: [[0.3, '#f00'], [0.3, '#00f'], [0.71, '#fff']]",
         PI * 4 / 3},
        {"shape: Hemisphere, size: 2, segments: 64", PI * 2 / 3},
        {"shape: Capsule, size: [2, 5], segments: 64", PI * 3 + PI * 4 / 3},
        {"shape: Cylinder, size: [2, 3], segments: 64", PI * 3},
        {"shape: Cone, size: [2, 3], segments: 64", PI},
        {"shape: Torus, size: 5, thickness: 1, segments: 128", PI * PI},
        {"shape: Lathe, points: [[0, 1], [1, 0], [0, -1]], segments: 64", PI * 2 / 3},
        {"shape: Polygon, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], thickness: 2", 6},
    };
    for (const auto& [fields, volume] : cases) {
        const Measures measures = Measure(*Build(fields));
        // One percent leaves room for the flat facets that stand in for a curve.
        EXPECT_NEAR(measures.volume, volume, volume * 0.01f) << fields;
        EXPECT_EQ(measures.inwardNormals, 0) << fields;
    }
}

TEST_F(MeshTest, FlatShapesFaceTheCameraAndCoverTheirAreaOnce) {
    // Overlapping triangles would exceed these areas. The star is ten triangles with sides 1 and
    // 0.5 and an angle of PI / 5 between them: 10 * 0.5 * 0.5 * sin(PI / 5).
    const std::pair<const char*, float> cases[] = {
        {"shape: Quad, size: [2, 3]", 6},
        {"shape: Quad, size: 2, radius: 1, segments: 16", PI},
        {"shape: Disc, size: 2, arc: 180", PI / 2},
        {"shape: Ring, size: 4, thickness: 1, segments: 64", PI * 3},
        {"shape: Frame, size: 4, thickness: 1, radius: 0", 12},
        {"shape: Star, size: 2, inner: 0.5", 2.5f * std::sin(PI / 5)},
    };
    for (const auto& [fields, area] : cases)
        EXPECT_NEAR(Measure(*Build(fields)).frontArea, area, area * 0.01f) << fields;
}

TEST_F(MeshTest, TwoKeysAtOneTimeMakeASharpStripe) {
    // The quad reaches from y = -2 to 2, so the keys at 0.75 meet at y = 1. Both colours may have
    // vertices there, but no vertex may hold a mixture.
    const auto mesh = Build("shape: Quad, size: 4, gradient: [[0.75, '#f00'], [0.75, '#00f']]");
    for (const MeshVertex& vertex : mesh->GetGeometry().vertices) {
        const bool isRed = vertex.color == Color{1, 0, 0};
        EXPECT_TRUE(isRed ? vertex.position.y < 1.001f : vertex.position.y > 0.999f && vertex.color.r == 0);
    }
}

TEST_F(MeshTest, PutsAPartOnASphere) {
    const auto centerAt = [&](std::string place) {
        return Build("shape: Quad, onSphere: " + place)->GetBounds().center;
    };
    EXPECT_LT(glm::distance(centerAt("[0, 0, 2]"), Vec3(0, 0, -2)), 1e-4f);
    EXPECT_LT(glm::distance(centerAt("[90, 0, 2]"), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(centerAt("[0, 90, 2]"), Vec3(0, 2, 0)), 1e-4f);
}

TEST_F(MeshTest, AScatterFollowsItsSeedAndStaysInItsArea) {
    const auto scatter = [&](std::string seed) {
        return Build("shape: Box, position: [0, 7, 0], scatter: {count: 30, area: [10, 0, 20], seed: " +
                     seed + "}")
            ->GetBounds();
    };
    EXPECT_EQ(scatter("1").center, scatter("1").center);
    EXPECT_NE(scatter("1").center, scatter("2").center);
    // The area has no height, so the position alone sets y.
    EXPECT_FLOAT_EQ(scatter("1").center.y, 7);
    // Centres lie at most 20 apart and the box adds 1, hence 21 at most.
    EXPECT_THAT(scatter("1").Size().z, testing::AllOf(testing::Gt(11), testing::Le(21)));
}

TEST_F(MeshTest, LetsGoOfItsVerticesOnceUploadedUnlessAnotherIsMadeOfIt) {
    const auto wing = std::static_pointer_cast<Mesh>(assets->Add("Wing", "{type: Mesh, shape: Box}"));
    const size_t indices = wing->IndexCount();
    const auto pair = Build("parts: [{mesh: $Wing}, {mesh: $Wing, position: [2, 0, 0]}]");
    // The pair was built from the wing, which therefore has to keep its geometry; nothing has been
    // made of the pair yet.
    wing->NoteUploaded();
    EXPECT_EQ(wing->GetGeometry().indices.size(), indices) << "another was made of it";
    EXPECT_EQ(pair->IndexCount(), 2 * indices);

    pair->NoteUploaded();
    EXPECT_TRUE(pair->GetGeometry().vertices.empty());
    // The count outlives the indices that it counted.
    EXPECT_EQ(pair->IndexCount(), 2 * indices);
    assets->Add("Pair", pair);
    // The vertices that a new mesh would copy have gone, so building from the pair must fail with
    // a message.
    EXPECT_THAT([&] { Build("mesh: $Pair"); },
                testing::ThrowsMessage<DataError>(HasSubstr("was drawn before")));
}

TEST_F(MeshTest, FaultyDescriptionsAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"parts: [{shape: Box}, {color: '#fff'}]", "parts: [1]: expected a shape"},
        {"shape: Blob", "Blob"},
        {"shape: Box, size: [1, 0, 1]", "size: a size must be positive"},
        {"shape: Polygon, points: [[0, 0], [1, 1]]", "three points"},
        {"shape: Lathe, points: [[1, 1], [1, 1]]", "repeated"},
        {"shape: Sphere, segments: 100000", "segments"},
        {"shape: Sphere, repeat: {count: 100000}", "too many"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { Build(entry.first); }, testing::ThrowsMessage<DataError>(HasSubstr(entry.second)));
}

}  // namespace
}  // namespace engine
