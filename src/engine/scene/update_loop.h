#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace engine {

/// Calls `Start` and the three updates of the components that want them.
class UpdateLoop : public System {
public:
    /// For a component that has just been enabled. It drops off the lists by itself.
    void Enlist(Component& component);

    void Step(Phase phase) override;

private:
    struct Entry {
        Ref<Component> component;
        int order;
    };

    void StartNewcomers();
    void Run(Component::Tick tick, void (Component::*callback)());

    std::vector<Ref<Component>> _newcomers;
    std::array<std::vector<Entry>, Component::COUNT> _lists;
    double _fixedTime = 0;
};

}  // namespace engine
