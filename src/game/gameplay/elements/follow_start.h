#pragma once

#include "game/gameplay/elements/tile.h"

namespace game::gameplay {

/// The wide, always centred tile that opens a follow section and carries the ball through it.
class FollowStart : public Tile {
public:
    void Initialize(GameplayController& gameplayController) override;
    float TileWidth() const override { return 2.8f; }
    void TriggerEnter(BaseBall& ball) override;
    void TriggerExit(BaseBall& ball) override;
    void ResetElement() override;
    void OnRevive() override;

private:
    void SliderRange(float x, bool isFollow) override;
};

}  // namespace game::gameplay
