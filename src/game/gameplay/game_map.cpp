/*
 * Holds the track of one run and decides, from the distance to the ball or its rig, which elements
 * move, arrive, change their look or go on to the next lap. PreInitialize builds the elements from
 * the records, then Initialize sorts them into lists by role. Cursors walk those lists so that a
 * step touches just what is near, and an element that a cursor has dropped is not visited again
 * until RewindCursors. Whatever shifts elements back or forth along the track must therefore
 * rewind the cursors afterwards.
 */
#include "game/gameplay/game_map.h"

#include <algorithm>

#include "game/gameplay/elements/elements.h"
#include "game/gameplay/elements/follow_ground.h"
#include "game/gameplay/elements/follow_mid.h"
#include "game/gameplay/elements/jump.h"
#include "game/gameplay/elements/mid_shot_item.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/revive_alignment.h"
#include "game/gameplay/theme/theme_icon.h"
#include "game/gameplay/track_builder.h"

namespace game::gameplay {

using namespace engine;

namespace {

// Distances from the ball along the track.
constexpr float MOTION_AHEAD = 50;
constexpr float MOTION_BEHIND = 10;
// Well short of MOTION_AHEAD, so an item is watched and dressed before it arrives.
constexpr float ARRIVAL_AHEAD = 20;
constexpr float RECOLOUR_BEHIND = 5;
constexpr float SET_PIECES_BEHIND = 50;
constexpr float SET_PIECES_AHEAD = 250;
constexpr float RECYCLE_BEHIND = 50;

constexpr float OUT_OF_SIGHT = 1000;

float ZOf(const Component& component) {
    return component.Owner().Position().z;
}

template <class T>
float ZOfItem(const T& component) {
    return ZOf(component);
}

// A SliderJump keeps its own material, but its icon, if it has one, still follows the theme.
void DressTile(Tile& tile, int theme) {
    if (tile.GetCubeType() != CubeType::SliderJump) tile.ChangeMaterial(theme, tile.IsHold());
    if (ThemeIcon* icon = tile.GetThemeIcon()) icon->ChangeMaterial(theme);
}

void DressCharacter(FollowMid& character, int theme) {
    character.ChangeMaterial(theme);
}

// Stable, so elements at the same z stay in the order of the records.
template <class T>
void SortAlongTrack(std::vector<T*>& components) {
    std::ranges::stable_sort(components, {}, [](const T* component) { return ZOf(*component); });
}

/// Calls `arrive`, once, for each item that has come within reach. An approach motion may move an item along
/// the track, so each is watched from where those motions begin.
template <class T>
void Admit(TrackCursor<T>& cursor, float railwayZ, void (T::*arrive)()) {
    cursor.Advance(railwayZ + MOTION_AHEAD, [&](T& item) {
        // True keeps the item under watch and false drops it. With the rig at 100, an item at 130
        // is watched but waits until the rig reaches 110.
        if (ZOf(item) > railwayZ + ARRIVAL_AHEAD) return true;
        (item.*arrive)();
        return false;
    });
}

}  // namespace

void GameMap::PreInitialize(const MapData& data, GameplayController& gameplayController, Elements* elements,
                            bool isEditor) {
    _gameplayController = gameplayController;
    _musicAsset = data.musicAsset;
    _forwardSpeed = data.forwardSpeed;
    _delayTime = data.delayTime;

    // The scene's registry is looked up only when no templates were passed in.
    TrackBuilder builder(Owner(), gameplayController, *Ref(elements ? elements : Elements::Instance()),
                         isEditor);
    for (const ElementData& record : data.elements) builder.Add(record);
    _followGrounds = builder.FollowGrounds();
}

void GameMap::Initialize() {
    // Both lookups go by name among the elements that PreInitialize made, so a map needs a "Start"
    // and a "FinishJump".
    _start = Owner().Find("Start")->GetComponent<Jump>();
    _maxLength = Owner().Find("FinishJump")->Position().z;

    GameObject& endPlatform = _gameplayController->EndPlatform();
    // The scene's own platform serves as the template and is parked far to the side. The copy is
    // made below the map before IndexElements, so the search there covers it too.
    endPlatform.SetPosition(RIGHT * OUT_OF_SIGHT);
    _end = &Instantiate(endPlatform, FORWARD * (_maxLength + GameplayController::LAP_GAP), {}, &Owner());

    IndexElements();
    for (BaseElement* element : _all) element->Initialize(*_gameplayController);
    RewindCursors();
    UpdateMap(0);
}

// Appends to the lists without clearing them, so it may run only once for a map. An element can
// land in several lists.
void GameMap::IndexElements() {
    _all = Owner().GetComponentsInChildren<BaseElement>(true);
    for (BaseElement* element : _all) {
        const CubeType kind = element->GetCubeType();
        if (element->UpdateType() != ElementUpdateType::None) _needUpdate.push_back(element);
        if (kind == CubeType::Follow || kind == CubeType::FollowMid) _allFollows.push_back(&element->Owner());

        if (auto* character = dynamic_cast<FollowMid*>(element)) _followMids.push_back(character);
        if (auto* setPiece = dynamic_cast<MidShotItem*>(element)) _allMidShotItem.push_back(setPiece);
        if (auto* tile = dynamic_cast<Tile*>(element); tile && kind != CubeType::None)
            _allCube.push_back(tile);
        // The opening jump is kept out of the list; GetStart gives access to it.
        if (auto* jump = dynamic_cast<Jump*>(element); jump && kind == CubeType::Jump && jump != _start)
            _jumps.push_back(jump);
    }
    SortAlongTrack(_allCube);
    SortAlongTrack(_jumps);
    std::ranges::stable_sort(_allFollows, {}, [](const GameObject* object) { return object->Position().z; });
}

void GameMap::RewindCursors() {
    // Approaching elements are ordered by the place they reset to, since their motion shifts the
    // current one.
    _approaching.Reset(_needUpdate, [](const BaseElement& element) { return element.IfResetPosition().z; });
    _arrivingTiles.Reset(_allCube, ZOf);
    _arrivingGrounds.Reset(_followGrounds, ZOf);
    _arrivingCharacters.Reset(_followMids, ZOf);
    _setPiecesInSight.Reset(_allMidShotItem, ZOf);
    _tileLooks.Reset(_allCube, ZOfItem<Tile>);
    _characterLooks.Reset(_followMids, ZOfItem<FollowMid>);
}

void GameMap::DressArrivals(float railwayZ) {
    _tileLooks.Admit(railwayZ + MOTION_AHEAD, DressTile);
    _characterLooks.Admit(railwayZ + MOTION_AHEAD, DressCharacter);
}

void GameMap::InitFollowMid(GameObject& railway) {
    for (FollowMid* character : _followMids) character->Init(railway);
}

// Shares its cursors with StartAnimators, so what is placed here does not drop in later. Grounds
// that are left out stay on their cursor for StartAnimators to bring in.
void GameMap::InitGenerate(float railwayZ, bool withFollowGrounds) {
    DressArrivals(railwayZ);
    Admit(_arrivingTiles, railwayZ, &Tile::InitGenerate);
    Admit(_arrivingCharacters, railwayZ, &FollowMid::InitGenerate);
    if (withFollowGrounds) Admit(_arrivingGrounds, railwayZ, &FollowGround::InitGenerate);
}

void GameMap::StartAnimators(float railwayZ) {
    DressArrivals(railwayZ);
    Admit(_arrivingTiles, railwayZ, &Tile::StartAnimator);
    Admit(_arrivingGrounds, railwayZ, &FollowGround::StartAnimator);
    Admit(_arrivingCharacters, railwayZ, &FollowMid::StartAnimator);
}

void GameMap::UpdateMap(float roleZ) {
    _approaching.Advance(roleZ + MOTION_AHEAD, [roleZ](BaseElement& element) {
        const float dis = element.IfResetPosition().z - roleZ;
        const bool ridesAlong = element.UpdateType() == ElementUpdateType::MoveForwardWithBall;
        // With the ball at 100, an element whose reset place is 95 still moves and one at 90 is
        // dropped. One that rides along with the ball stays for a further MfendPos.
        if (dis <= -MOTION_BEHIND - (ridesAlong ? element.MfendPos() : 0)) return false;
        if (dis < MOTION_AHEAD) element.UpdateElement(dis);
        return true;
    });
    // The track exists once and is moved on for each further lap, so three laps need two rounds of
    // recycling.
    if (_ifiniteMode && _ifiniteCount < GameplayController::ENDLESS_LAPS - 1) RecycleForNextLap(roleZ);
}

void GameMap::RecycleForNextLap(float roleZ) {
    BaseElement& element = *_bases[_resetIndex];
    // The list runs along the track, so if this element is still too near, those after it can wait
    // as well.
    if (element.Position().z > roleZ - RECYCLE_BEHIND) return;

    const Vec3 position = element.IfResetPosition();
    // The delay length is zero or negative for a forward speed, so subtracting it lengthens the
    // lap: a track of 500 with a delay of -2 gives 502 plus the gap.
    const float lap = _maxLength - _gameplayController->UserDelayLength() + GameplayController::LAP_GAP;
    element.ResetElement();
    // Set after ResetElement, so that the new place is the one that stays, and before ResetAfter,
    // which then finds the element there.
    element.Owner().SetPosition(position + FORWARD * lap);
    element.ResetAfter();
    RewindCursors();

    // The lap counts as done once the whole list has moved, and the next round then measures with
    // the refreshed delay length.
    if (++_resetIndex < _bases.size()) return;
    _resetIndex = 0;
    ++_ifiniteCount;
    _gameplayController->RefreshUserDelayLength();
}

void GameMap::ChangeTheme(int index, float railwayZ) {
    // Tiles and characters are hidden until they arrive, within this horizon.
    _tileLooks.Switch(index, railwayZ - RECOLOUR_BEHIND, railwayZ + MOTION_AHEAD, DressTile);
    _characterLooks.Switch(index, railwayZ - RECOLOUR_BEHIND, railwayZ + MOTION_AHEAD, DressCharacter);
    // The set pieces are few, and they stay on this walk: showing a theme's piece for the first time wakes
    // it, which allocates, and that belongs in this step, in which a theme point was graded, rather than in
    // one in which nothing happens.
    for (MidShotItem* setPiece : _allMidShotItem) {
        if (ZOf(*setPiece) > railwayZ - SET_PIECES_BEHIND) setPiece->ChangeSelfTheme(index);
    }
}

void GameMap::TriggerMidShotAni(float railwayZ) {
    _setPiecesInSight.Advance(railwayZ + SET_PIECES_AHEAD, [railwayZ](MidShotItem& setPiece) {
        if (ZOf(setPiece) <= railwayZ - SET_PIECES_BEHIND) return false;
        setPiece.TriggerMidShotAni();
        // Pieces in sight stay on the cursor, so they answer the next big moment too.
        return true;
    });
}

// Relies on the list being in order along the track. Nothing happens when the object is unknown or
// last, or when its successor is not a FollowMid.
void GameMap::UpdateFollows(const GameObject& go) {
    auto next = std::ranges::find(_allFollows, &go);
    if (next == _allFollows.end() || ++next == _allFollows.end()) return;
    if (auto* character = (*next)->GetComponent<FollowMid>()) character->PlayParticle();
}

void GameMap::OnRevive(Tile& tile) {
    for (BaseElement* element : _needUpdate) element->OnRevive();
    AlignTrackForRevive(_all, tile);
    // Comes last, because the alignment may have changed where the elements lie.
    RewindCursors();
}

void GameMap::ResetIfiniteMode(bool ifiniteMode) {
    _ifiniteMode = ifiniteMode;
    _ifiniteCount = 0;
    _resetIndex = 0;
    if (ifiniteMode) {
        _bases = _all;
        // Only direct children are moved, since deeper elements travel with their parents and
        // would be shifted twice. The end platform is placed by itself below.
        std::erase_if(_bases, [this](const BaseElement* element) {
            return element->Owner().Parent() != &Owner() ||
                   element->Name().find("EndPlatform") != std::string::npos;
        });
        SortAlongTrack(_bases);
    }

    const int laps = ifiniteMode ? GameplayController::ENDLESS_LAPS : 1;
    // One delay for each lap after the first: three laps of a 500 track with a delay of -2 end at
    // 1500 plus three gaps plus 4. A single lap gives the place that Initialize chose.
    const float delays = static_cast<float>(laps - 1) * _gameplayController->UserDelayLength();
    if (_end)
        _end->SetPosition(FORWARD *
                          (static_cast<float>(laps) * (_maxLength + GameplayController::LAP_GAP) - delays));
}

void GameMap::ResetMap() {
    for (BaseElement* element : _all) element->ResetElement();
    RewindCursors();
}

void GameMap::Release() {
    // Until the end of the step the ball could still touch it.
    Owner().SetActive(false);
    Destroy(&Owner());
}

int GameMap::GetThemeChangePointCount() const {
    return 1 + static_cast<int>(std::ranges::count_if(_all, &BaseElement::IsThemePoint));
}

}  // namespace game::gameplay
