#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Makes the copy behind `Instantiate`, and holds it asleep until it is placed.
class Instantiator {
public:
    explicit Instantiator(GameObject& original);

    GameObject& Copy() const { return *_copy; }

    /// Wakes the copy under `parent`, or at the top of the active scene.
    GameObject& PlaceUnder(GameObject* parent);
    /// Puts the copy's children under `parent` and then wakes them together.
    void PlaceChildrenUnder(GameObject& parent);

private:
    std::unique_ptr<GameObject> CopyTree(GameObject& original);

    CopyMap _copies;
    std::vector<std::pair<Component*, Component*>> _components;  ///< Each copy with its original.
    std::unique_ptr<GameObject> _copy;
};

}  // namespace engine
