#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// Repeats its children without end along the world's z: whatever falls behind the main camera moves up to
/// the far end. The children stand still in the world even when this object travels.
class SceneryLoop : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Piece {
        Ref<GameObject> object;
        float home;
    };

    float _period = 40;  ///< The length of the pattern that the children make.
    int _copies = 1;     ///< How many patterns lie end to end.
    float _behind = 10;  ///< How far behind the camera a child's origin gets before it moves up.
    float _follow = 0;   ///< The share of the camera's travel that the scenery makes too, to seem far away.
    float _drift = 0;    ///< Units a second along z.
    float _rise =
        0;  ///< Over this far end of the loop the children grow to their height, and so never pop up.
    std::vector<Piece> _pieces;
};

}  // namespace engine
