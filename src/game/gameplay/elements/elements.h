#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"

namespace game::gameplay {

/// The templates from which the map builds a level. Each theme scene has one, with its own looks.
class Elements : public engine::Component {
public:
    using Template = std::shared_ptr<engine::Prefab>;

    /// The registry that woke last.
    static Elements* Instance();
    /// The template id that an element's name stands for, or -1.
    static int Name2Idx(std::string_view name);

    void Describe(engine::Fields& fields) override;

    /// Forgets which mid shot it picked last.
    void Init() { index = -1; }
    /// A mid shot at random, never the same twice running; for an editor, always the first.
    const Template& GetMidShotItem(bool isEditor);

    Template FollowBorderLine;
    Template FollowGround;
    Template ForwardArea;
    Template ThemeIcon;
    std::vector<Template> Sources;  ///< By ElementId.

private:
    void Awake() override;

    std::vector<Template> allMidShotItem;
    int index = -1;
};

}  // namespace game::gameplay
