/*
 * Swaps the shared material of scene objects for the one at a theme's index. An object is first
 * sorted by the kind of renderer it carries, then that renderer receives the material. Single
 * objects are sorted one by one, while a group takes its kind from its first object. The change
 * comes either from a direct call to ChangeMaterial or from the event that FollowThemeChanges
 * listens to.
 */
#include "game/gameplay/theme/theme_change_material.h"

#include "engine/core/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/game.h"
#include "game/gameplay/elements/tile.h"
#include "game/gameplay/gameplay_events.h"
#include "zelkan/event/event_manager.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(ThemeChangeMaterial);

namespace {

/// Which renderer of an object takes the theme's material.
enum class RendererKind { None, Particles, SkinnedMesh, Mesh };

// The order decides when an object has several renderers: particles win over meshes. Skinned
// meshes are tested before plain ones because a lookup for a plain mesh may also find a skinned
// one.
RendererKind KindOf(const GameObject* object) {
    if (!object) return RendererKind::None;
    if (object->GetComponent<ParticleSystem>()) return RendererKind::Particles;
    if (object->GetComponent<SkinnedMeshRenderer>()) return RendererKind::SkinnedMesh;
    if (object->GetComponent<MeshRenderer>()) return RendererKind::Mesh;
    return RendererKind::None;
}

Renderer* RendererOf(const GameObject* object, RendererKind kind) {
    if (!object) return nullptr;
    switch (kind) {
        case RendererKind::Particles: return object->GetComponent<ParticleSystem>();
        case RendererKind::SkinnedMesh: return object->GetComponent<SkinnedMeshRenderer>();
        // A skinned mesh does not count as a plain one, so in a group led by a plain mesh it keeps
        // its material.
        case RendererKind::Mesh: {
            auto* mesh = object->GetComponent<MeshRenderer>();
            return dynamic_cast<SkinnedMeshRenderer*>(mesh) ? nullptr : mesh;
        }
        case RendererKind::None: return nullptr;
    }
    return nullptr;
}

void Dress(const GameObject* object, RendererKind kind,
           const std::vector<std::shared_ptr<Material>>& materials, int index) {
    // The index is checked only once a renderer is found; one past the end of the list then
    // throws.
    if (Renderer* renderer = RendererOf(object, kind)) renderer->SetSharedMaterial(materials.at(index));
}

}  // namespace

void ThemeChangeMaterialData::Describe(Fields& fields) {
    fields("goRoot", goRoot);
    fields("allMaterial", allMaterial);
}

void NewThemeChangeMaterialData::Describe(Fields& fields) {
    fields("goNewRoot", goNewRoot);
    fields("allNewMaterial", allNewMaterial);
}

void ThemeChangeMaterial::Describe(Fields& fields) {
    fields("goRoot", goRoot);
    fields("goRootList", goRootList);
}

void ThemeChangeMaterial::FollowThemeChanges(GameObject& object) {
    auto* switcher = object.GetComponent<ThemeChangeMaterial>();
    if (!switcher) return;
    // Hold points are not reached by this route, as it passes false for the slider flag.
    Game::GetEventManager().AddListener<ThemeChangeEvent>(
        switcher,
        [switcher](const ThemeChangeEvent& event) { switcher->ChangeMaterial(event.themeIndex, false); });
}

void ThemeChangeMaterial::ChangeMaterial(int index, bool isSlider) {
    for (const ThemeChangeMaterialData& single : goRoot)
        Dress(single.goRoot, KindOf(single.goRoot), single.allMaterial, index);
    for (const NewThemeChangeMaterialData& group : goRootList) {
        // The first object decides for the whole group.
        const RendererKind kind =
            group.goNewRoot.empty() ? RendererKind::None : KindOf(group.goNewRoot.front());
        // An empty group, or one whose first object is null or has no fitting renderer, is skipped
        // whole, even if later objects could be dressed.
        if (kind == RendererKind::None) continue;
        for (const GameObject* object : group.goNewRoot) Dress(object, kind, group.allNewMaterial, index);
    }

    const Tile* tile = isSlider ? Owner().GetComponent<Tile>() : nullptr;
    if (!tile) return;
    for (ThemeChangeMaterial* point : tile->GetHoldPointMaterial()) {
        // Passing false stops the recursion after one level.
        if (point) point->ChangeMaterial(index, false);
    }
}

}  // namespace game::gameplay
