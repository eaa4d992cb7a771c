#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {
class MusicAsset;
}

namespace game::gameplay {

/// How an element moves as the ball comes near.
enum class ElementUpdateType { None, Move, MoveForwardWithBall, MoveCycle, JustMoveForward, Scale, Special };

/// The template that a record's `id` asks for.
enum class ElementId {
    Jump,
    BigJump,
    Hold,
    HoldYu,
    Follow,
    FollowMid,
    FollowEnd,
    MoveForward,
    JumpTrigger,
    JumpTriggerMove,
    MidShot,
};

/// Whether an element switches the track's look: marked so, or named "Theme".
inline bool IsThemePoint(bool isTheme, std::string_view name) {
    return isTheme || name == "Theme";
}

/// One element of a track. Distances are in world units; +z is the direction of travel.
struct ElementData {
    int id = 0;        ///< An ElementId.
    std::string name;  ///< Some names drive behaviour: "Start", "FinishJump", "Theme", "BigJump", "Hold"...
    engine::Vec3 pos;
    engine::Vec3 rot;

    ElementUpdateType updateType = ElementUpdateType::None;
    float begin = 0;         ///< Move: how far ahead of the ball the approach begins...
    float end = 0;           ///< ...and ends.
    engine::Vec3 mstartPos;  ///< Move: where it begins, as a local offset.
    float mfendPos = 0;      ///< MoveForwardWithBall: how far the element travels with the ball.
    bool msLeft = false;     ///< MoveCycle: sways the other way round.

    engine::Vec2 se;  ///< Where the start and end markers of a hold stand along it.
    float jumpDistance = 0;
    std::string ext;  ///< The z of each mid of a hold, divided by commas.

    int moveDir = 0;  ///< A sliding jump comes from the left (0) or the right (1).
    float moveTime = 0;
    float moveDistance = 0;

    bool isTheme = false;
    bool isLastForward = false;

    void Describe(engine::Fields& fields);

    /// The entries of `ext` that are numbers.
    std::vector<float> ParseMids() const;
};

/// One level. The rig is at z = forwardSpeed × (music time + delayTime + the player's audio delay), so an
/// element that belongs to a beat stands at z = forwardSpeed × (beat time + delayTime).
///
/// A level may come from a server, so loading refuses whatever could not be played.
class MapData : public engine::Asset {
public:
    std::shared_ptr<engine::MusicAsset> musicAsset;
    float forwardSpeed = 0;
    float delayTime = 0;  ///< The lead-in: seconds from the start of a run to the start of the music.
    std::vector<ElementData> elements;

    /// The stretches of the track that its theme points divide it into, one more than they are. A theme order
    /// has one look for each.
    int CountThemeStretches() const;

    void Describe(engine::Fields& fields) override;

private:
    void OnLoaded() override;
};

}  // namespace game::gameplay
