#pragma once

#include "engine/scene/component.h"

namespace engine {
class EventSystem;
}

namespace game {

/// Starts the game from the start scene: builds the services and enters the first state.
class GameInitializer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    engine::Ref<engine::EventSystem> _eventSystem;
};

}  // namespace game
