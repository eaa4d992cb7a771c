#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game::gameplay {

/// One object with a material for each theme.
struct ThemeChangeMaterialData {
    engine::Ref<engine::GameObject> goRoot;
    std::vector<std::shared_ptr<engine::Material>> allMaterial;

    void Describe(engine::Fields& fields);
};

/// Several objects that share a material for each theme.
struct NewThemeChangeMaterialData {
    std::vector<engine::Ref<engine::GameObject>> goNewRoot;
    std::vector<std::shared_ptr<engine::Material>> allNewMaterial;

    void Describe(engine::Fields& fields);
};

/// Dresses a piece of track in the materials of a theme.
class ThemeChangeMaterial : public engine::Component {
public:
    /// Has the switcher on `object`, when there is one, follow every ThemeChangeEvent for as long as it
    /// lives.
    static void FollowThemeChanges(engine::GameObject& object);

    void Describe(engine::Fields& fields) override;

    /// With `isSlider`, the points of the hold on the same object change too.
    void ChangeMaterial(int index, bool isSlider);

private:
    std::vector<ThemeChangeMaterialData> goRoot;
    std::vector<NewThemeChangeMaterialData> goRootList;
};

}  // namespace game::gameplay
