/*
 * Dresses one spawned piece in its second theme and checks which renderer of each child got the
 * material. The fixture registers the materials as assets, the YAML names them as $Day and $Night,
 * and LookOf reads the outcome back from the children. Entries in goRoot are judged one by one,
 * while in a goRootList group the first object decides for the rest.
 */
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/theme/theme_change_material.h"
#include "support/world_test.h"

namespace game::gameplay {
namespace {

using namespace engine;

class ThemeMaterialsTest : public support::WorldTest {
protected:
    ThemeMaterialsTest() {
        for (const char* name : {"Day", "Night"})
            looks.push_back(assets->Add(name, "{type: Material, lit: false}"));
    }

    // The particle system is asked first because a child may carry a mesh renderer too, as Sparks
    // does. The last line needs some Renderer on the child, and the child itself must exist.
    std::shared_ptr<Material> LookOf(const GameObject& piece, const std::string& child) const {
        const GameObject& object = *piece.Find(child);
        if (const auto* particles = object.GetComponent<ParticleSystem>()) return particles->SharedMaterial();
        if (const auto* mesh = object.GetComponent<MeshRenderer>()) return mesh->SharedMaterial();
        return object.GetComponent<Renderer>()->SharedMaterial();
    }

    std::vector<std::shared_ptr<Asset>> looks;
};

TEST_F(ThemeMaterialsTest, EachPieceTakesItsThemesLookOnItsOwnKindOfRenderer) {
    GameObject& piece = Spawn(R"(
        ThemeChangeMaterial:
          goRoot:
            - {goRoot: Body, allMaterial: [$Day, $Night]}
            - {goRoot: Sparks, allMaterial: [$Day, $Night]}
            - {goRoot: Shadow, allMaterial: [$Day, $Night]}
          goRootList:
            - {goNewRoot: [Left, Right, Puff], allNewMaterial: [$Day, $Night]}
            - {goNewRoot: [Shadow, Body], allNewMaterial: [$Day, $Night]}
        children:
          Body: {MeshRenderer: {}}
          Sparks: {ParticleSystem: {}, MeshRenderer: {}}
          Shadow: {BlobShadow: {}}
          Left: {MeshRenderer: {}}
          Right: {SkinnedMeshRenderer: {}}
          Puff: {ParticleSystem: {}}
    )");
    // Index 1 is the second entry of each list, Night, which is also looks[1].
    piece.GetComponent<ThemeChangeMaterial>()->ChangeMaterial(1, false);

    const auto night = std::dynamic_pointer_cast<Material>(looks[1]);
    EXPECT_EQ(LookOf(piece, "Body"), night);
    EXPECT_EQ(LookOf(piece, "Sparks"), night);
    // The mesh beside the particles stays bare, since the particles took the material in its
    // place.
    EXPECT_EQ(piece.Find("Sparks")->GetComponent<MeshRenderer>()->SharedMaterial(), nullptr);
    EXPECT_EQ(LookOf(piece, "Left"), night);
    // The group's first object has a plain mesh, so the others of the group change only where they have one.
    EXPECT_EQ(LookOf(piece, "Right"), nullptr);
    EXPECT_EQ(LookOf(piece, "Puff"), nullptr);
    // A shadow is no renderer that a theme dresses, and a group that it leads is skipped.
    EXPECT_EQ(LookOf(piece, "Shadow"), nullptr);
}

}  // namespace
}  // namespace game::gameplay
