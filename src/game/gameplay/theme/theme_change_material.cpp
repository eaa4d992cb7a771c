#include "game/gameplay/theme/theme_change_material.h"

#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "game/core/game.h"
#include "game/gameplay/elements/tile.h"
#include "game/gameplay/gameplay_events.h"
#include "zelkan/event/event_manager.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(ThemeChangeMaterial);

namespace {

Renderer* RendererOf(const GameObject* object) {
    if (!object) return nullptr;
    Renderer* particles = object->GetComponent<ParticleSystem>();
    return particles ? particles : object->GetComponent<Renderer>();
}

void Dress(const GameObject* object, const std::vector<std::shared_ptr<Material>>& materials, int index) {
    if (Renderer* renderer = RendererOf(object)) renderer->SetSharedMaterial(materials.at(index));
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
    Game::GetEventManager().AddListener<ThemeChangeEvent>(
        switcher,
        [switcher](const ThemeChangeEvent& event) { switcher->ChangeMaterial(event.themeIndex, false); });
}

void ThemeChangeMaterial::ChangeMaterial(int index, bool isSlider) {
    for (const ThemeChangeMaterialData& single : goRoot) Dress(single.goRoot, single.allMaterial, index);
    for (const NewThemeChangeMaterialData& group : goRootList) {
        if (group.goNewRoot.empty() || !RendererOf(group.goNewRoot.front())) continue;
        for (const GameObject* object : group.goNewRoot) Dress(object, group.allNewMaterial, index);
    }

    const Tile* tile = isSlider ? Owner().GetComponent<Tile>() : nullptr;
    if (!tile) return;
    for (ThemeChangeMaterial* point : tile->GetHoldPointMaterial()) {
        if (point) point->ChangeMaterial(index, false);
    }
}

}  // namespace game::gameplay
