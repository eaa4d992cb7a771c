#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "game/gameplay/map_data.h"

namespace game::gameplay {

class BaseElement;
class Elements;
class FollowGround;
class ForwardArea;
class GameplayController;
class JumpTrigger;
class JustMoveForward;
class Tile;

/// Makes a level's objects from its records, in order, and ties together those that belong together: sliding
/// jumps to their trigger, move-forward tiles to their strip, a follow section to its carpet.
class TrackBuilder {
public:
    TrackBuilder(engine::GameObject& map, GameplayController& controller, Elements& templates, bool isEditor)
        : _map(map), _controller(controller), _templates(templates), _isEditor(isEditor) {}

    void Add(const ElementData& record);

    const std::vector<FollowGround*>& FollowGrounds() const { return _followGrounds; }

private:
    BaseElement& Place(const ElementData& record);
    void JoinForwardGroup(JustMoveForward& tile);
    void LayFollowGrounds(const Tile& start, const BaseElement& end);
    void AddThemeIcon(BaseElement& element);

    engine::GameObject& _map;
    GameplayController& _controller;
    Elements& _templates;
    bool _isEditor;

    JumpTrigger* _lastTrigger = nullptr;
    Tile* _lastFollowStart = nullptr;
    ForwardArea* _openArea = nullptr;
    std::vector<FollowGround*> _followGrounds;
};

}  // namespace game::gameplay
