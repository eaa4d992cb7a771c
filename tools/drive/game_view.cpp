/*
 * Answers questions about the running game by looking up its state, its screens and its level
 * afresh on each call. CurrentState and OpenScreens give null or nothing until the game is
 * initialized, which lets the driver ask before start-up is over. Screens are matched by the class
 * name of the actual object, first in the UI manager's list and then, for FindScreen, in the whole
 * scene. CurrentLevel is the gate to a run: CurrentRun reads through it, and Report joins the run
 * with the state, screens and save.
 */
#include "drive/game_view.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "game/core/game.h"
#include "game/data/data_store.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/level_borad.h"
#include "game/gameplay/rig/railway.h"
#include "game/state/gameplay_state.h"
#include "zelkan/ui/ui_manager.h"

namespace drive {

using namespace engine;
using game::Game;
using game::gameplay::GameplayController;
using zelkan::ui::UIBase;
using zelkan::ui::UIState;

namespace {

/// The autopilot asks in every frame, and working a name out allocates.
const std::string& ClassName(const Object& object) {
    // Filled once for each class met. References into an unordered_map survive its growth, so a
    // returned name stays valid while others are added.
    static std::unordered_map<const std::type_info*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(&typeid(object));
    if (isNew) entry->second = TypeName(typeid(object));
    return entry->second;
}

game::state::GameStateBase* CurrentState() {
    return Game::IsInitialized() ? Game::GetStateManager().CurrentState() : nullptr;
}

// The span owns nothing, so use it up before a frame can change the list.
std::span<const Ref<UIBase>> OpenScreens() {
    if (!Game::IsInitialized()) return {};
    return Game::GetUIManager().OpenScreens();
}

UIBase* FindListed(std::string_view name) {
    // The search goes on to the end so that the last match wins: of two screens of one class, the
    // later in the list is returned.
    UIBase* newest = nullptr;
    for (UIBase* screen : OpenScreens()) {
        if (screen && ClassName(*screen) == name) newest = screen;
    }
    return newest;
}

Value ToValue(const RunView& run) {
    // Every key is present in every run; musicTime turns null while the mixer gives no time,
    // rather than being left out.
    return Value::Map{{"score", run.score},
                      {"coin", run.coin},
                      {"progress", run.progress},
                      {"hp", run.hp},
                      {"perfect", run.perfect},
                      {"great", run.great},
                      {"miss", run.miss},
                      {"ballX", run.ballX},
                      {"playing", run.playing},
                      {"trackTime", run.trackTime},
                      {"musicTime", run.musicTime ? Value(*run.musicTime) : Value()}};
}

Value Save() {
    // The data store is not touched before the game is initialized; until then the save is an
    // empty Value.
    if (!Game::IsInitialized()) return {};
    return Value::FromJson(game::data::SaveFormat<game::data::GameData>::ToJson(Game::GetDataStore().Data()));
}

}  // namespace

std::string StateName() {
    return CurrentState() ? ClassName(*CurrentState()) : "";
}

std::vector<std::string> OpenScreenNames() {
    std::vector<std::string> names;
    for (const UIBase* screen : OpenScreens()) {
        if (screen) names.push_back(ClassName(*screen));
    }
    return names;
}

bool IsListed(std::string_view screen) {
    // Looks at the manager's list alone. A page that only FindScreen's search of the scene would
    // find does not count.
    return FindListed(screen) != nullptr;
}

Component* FindScreen(std::string_view name) {
    if (UIBase* listed = FindListed(name)) return listed;
    for (Component* component : SceneManager::Get().FindComponents<Component>()) {
        if (ClassName(*component) != name) continue;
        // A closed page may still be in the scene and is passed over. A component that is no
        // UIBase has no such state, so its name is enough.
        const auto* page = dynamic_cast<const UIBase*>(component);
        if (!page || page->State() != UIState::Closed) return component;
    }
    return nullptr;
}

bool IsFullyOpen(std::string_view name) {
    // The cast gives null both for a missing screen and for a component that is no UIBase, so
    // either counts as not open.
    const auto* screen = dynamic_cast<const UIBase*>(FindScreen(name));
    return screen && screen->State() == UIState::Opened;
}

GameplayController* CurrentLevel() {
    const auto* state = dynamic_cast<const game::state::GameplayState*>(CurrentState());
    // The state can be current before it is initialized; the controller is not asked for until
    // then.
    if (!state || !state->IsInitialized()) return nullptr;
    GameplayController& level = state->GetGameplayController();
    // Callers such as CurrentRun and the autopilot use the map and the ball without testing them,
    // so a level lacking either is reported as none.
    return level.GetGameMap() && level.MainBall() ? &level : nullptr;
}

std::optional<RunView> CurrentRun() {
    const GameplayController* level = CurrentLevel();
    if (!level) return std::nullopt;
    const game::gameplay::GameMap& map = *level->GetGameMap();
    // Distance over speed gives seconds, less both delays: at z 30 with speed 10, a map delay of 1
    // and a user delay of 0.2, trackTime is 1.8. It is negative until the rig has covered the
    // delays.
    const double rigZ = level->GetRailway().Owner().Position().z;
    return RunView{.score = level->CurrentGameplayData().Score,
                   .coin = level->CurrentGameplayData().Coin,
                   .progress = level->CurrentGameplayData().Progress,
                   .hp = level->Hp(),
                   .perfect = level->Grades().perfect,
                   .great = level->Grades().great,
                   .miss = level->Grades().miss,
                   .ballX = level->MainBall()->Owner().Position().x,
                   .playing = level->Playing(),
                   .trackTime = rigZ / map.ForwardSpeed() - map.DelayTime() - level->UserDelayTime(),
                   .musicTime = level->GetLevelBorad().audioSource->MixerTime()};
}

Value Report() {
    const std::vector<std::string> screens = OpenScreenNames();
    const std::optional<RunView> run = CurrentRun();
    // Before the first state this is null, not the empty text that StateName gives.
    return Value::Map{{"state", CurrentState() ? Value(StateName()) : Value()},
                      {"screens", Value::List(screens.begin(), screens.end())},
                      {"save", Save()},
                      {"objects", SceneManager::Get().ObjectCount()},
                      {"errors", Log::ErrorCount()},
                      {"run", run ? ToValue(*run) : Value()}};
}

}  // namespace drive
