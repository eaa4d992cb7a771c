/*
 * Builds the game's services, steps them in Update and gives the rest of the code access to them.
 * They live in one Services struct held by the World: Init fills its slots in order of dependency,
 * and each getter reads its slot through Built, which throws while the slot is empty. A getter
 * therefore already works during Init for whatever has been built by then. Moving a line in Init
 * can break a later one that needs its service.
 */
#include "game/core/game.h"

#include "engine/audio/audio_mixer.h"
#include "engine/bundle/bundle_layout.h"
#include "engine/core/log.h"
#include "game/ad/ad_manager.h"
#include "game/ad/ad_model.h"
#include "game/core/backend_asset_bundle_downloader.h"
#include "game/core/input_manager.h"
#include "game/core/streaming_assets_file_map.h"
#include "game/core/url_constant.h"
#include "game/data/data_save_service.h"
#include "game/data/data_store.h"
#include "game/localization/localization_manager.h"
#include "game/model/models.h"
#include "game/state/game_state_base.h"
#include "game/ui/creation/ui_creator.h"
#include "game/ui/dialog/toast_ui.h"
#include "zelkan/asset/asset_bundle_downloader_default.h"
#include "zelkan/asset/asset_bundle_loader.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/asset/asset_manager_asset_bundle.h"
#include "zelkan/audio/audio_mixer_manager.h"
#include "zelkan/audio/music_manager.h"
#include "zelkan/console/debug_command_console.h"
#include "zelkan/event/event_manager.h"
#include "zelkan/ui/ui_manager.h"

namespace game {

using namespace engine;
using namespace zelkan::asset;
using namespace zelkan::audio;
using zelkan::console::DebugCommandConsole;
using zelkan::event::EventManager;
using zelkan::routine::CoroutineUpdater;
using zelkan::ui::UIManager;

namespace {

constexpr float AUTO_SAVE_INTERVAL = 10;
constexpr int AUDIO_PLAYER_CAPACITY = 50;
constexpr int SCREEN_CAPACITY = 20;

// Slots are filled by Init. After the destructor body, members go in reverse order of declaration,
// models first and dataStore last, so the data store outlives the save service and the models that
// were built from it. Keep that in mind when adding or moving a member.
struct Services {
    /// A state may use any of the others as it goes.
    ~Services() { stateManager.reset(); }

    std::optional<data::DataStore> dataStore;
    std::optional<data::DataSaveService> dataSaveService;
    std::optional<AssetManagerAssetBundle> assetManager;
    std::optional<BackendAssetBundleDownloader> backendDownloader;
    // Not optional: it starts as an empty loader and is replaced in InitAssets. Declared after
    // assetManager, it is destroyed before the manager that created it.
    AssetLoader assetLoader;
    std::optional<AudioManager> audioManager;
    std::optional<MusicManager> musicManager;
    std::optional<AudioMixerManager> audioMixerManager;
    std::optional<UIManager> uiManager;
    std::optional<state::GameStateManager> stateManager;
    std::optional<EventManager> eventManager;
    std::optional<InputManager> inputManager;
    std::optional<localization::LocalizationManager> localizationManager;
    std::optional<ad::ADManager> adManager;
    std::optional<DebugCommandConsole> debugCommandConsole;
    std::optional<model::Models> models;
};

// The argument is a pointer to a member, which picks the slot and also fixes the return type:
// Built(&Services::audioManager) gives an AudioManager&.
template <class Service>
Service& Built(std::optional<Service> Services::*slot) {
    std::optional<Service>& service = World::Get<Services>().*slot;
    // Turns a call made too early into an exception, where dereferencing the empty optional would
    // be undefined behaviour.
    if (!service) throw NullReferenceError();
    return *service;
}

// One downloader is shared by the asset manager's bundle loader and the background downloader, and
// both get the same suffix. This has to run before anything that loads an asset.
void InitAssets(Services& services) {
    const std::filesystem::path shipped = Application::AssetsFolder() / BUNDLE_FOLDER;
    const auto downloader = std::make_shared<AssetBundleDownloaderDefault>(
        shipped, Application::DataFolder() / BUNDLE_FOLDER, StreamingAssetsFileMap::FILE_MAPS(),
        URLConstant::URL_ASSET_BUNDLE_DOWNLOAD(), CoroutineUpdater::Get("Download AssetBundle"));
    const std::string suffix(BUNDLE_SUFFIX);
    services.assetManager.emplace(std::make_shared<AssetBundleLoaderWithDownloader>(downloader),
                                  shipped / MANIFEST_BUNDLE, suffix);
    services.backendDownloader.emplace(downloader, suffix);
    services.assetLoader = services.assetManager->CreateAssetLoader();
}

// Needs the asset loader from InitAssets. The mixer is loaded before any audio slot is filled, and
// the music manager comes after the audio manager because it is built on it.
void InitAudio(Services& services) {
    auto mixer = services.assetLoader.LoadAsset<AudioMixer>("Audio/Mixer/MasterMixer");
    services.audioManager.emplace(AUDIO_PLAYER_CAPACITY);
    services.musicManager.emplace(*services.audioManager);
    services.audioMixerManager.emplace(std::move(mixer));
}

}  // namespace

// No culture is set: numbers are written and read by functions that know no other than en-US.
void Game::Init(EventSystem& eventSystem) {
    Services& services = World::Get<Services>();
    // dataStore is the first slot to be filled, so this also refuses a second call after an Init
    // that threw part-way. Replacing the services would leave dangling any reference already given
    // out.
    if (services.dataStore) throw std::logic_error("the game has been started already");

    services.dataStore.emplace();
    services.dataSaveService.emplace(*services.dataStore, AUTO_SAVE_INTERVAL);
    InitAssets(services);
    InitAudio(services);
    // The interface gets an asset loader of its own, apart from the one in Services. The getter
    // works here because InitAssets has filled the slot.
    services.uiManager.emplace(
        std::make_unique<ui::UICreator>(GetAssetManager().CreateAssetLoader(), SCREEN_CAPACITY));
    services.stateManager.emplace();
    services.eventManager.emplace();
    services.inputManager.emplace(eventSystem);
    services.localizationManager.emplace("");
    services.adManager.emplace();
    services.debugCommandConsole.emplace();
    // Comes last because it takes both the stored data and the ad manager, which must exist by
    // now.
    services.models.emplace(services.dataStore->Data(), *services.adManager);
    // The ad model belongs to the models, so the handler can be added only after they are built.
    services.models->GetADModel().onAdFailedToLoad.Add(&ui::ToastUI::AdFailedToLoad);
}

// Models are built last, so this stays false until all the other slots are filled.
bool Game::IsInitialized() {
    return World::Get<Services>().models.has_value();
}

// Throws NullReferenceError when called before Init. Saving comes after the state and the models,
// so changes they make in this step are in place when the save service runs.
void Game::Update(float dt) {
    GetBackendAssetBundleDownloader().Update();
    UpdateDebugCommandConsole();
    GetAssetManager().Update(dt);
    GetAudioManager().Update();
    // A state that fails in every step must not keep the progress from being saved.
    LogExceptions([dt] { GetStateManager().Update(dt); });
    GetModels().Update(dt);
    GetDataSaveService().Update(dt);
}

void Game::UpdateDebugCommandConsole() {
    // Does nothing outside debug builds, where the key is not even read.
    if (!Application::IsDebugBuild() || !Input::GetKeyDown(Key::Escape)) return;
    DebugCommandConsole& console = GetDebugCommandConsole();
    // Escape works as a toggle, hiding the console when it is shown and showing it otherwise.
    console.IsShowGUI() ? console.HideGUI() : console.ShowGUI();
}

data::DataStore& Game::GetDataStore() {
    return Built(&Services::dataStore);
}

data::DataSaveService& Game::GetDataSaveService() {
    return Built(&Services::dataSaveService);
}

// The slot holds an AssetManagerAssetBundle, but callers get it as the more general AssetManager
// and so do not depend on bundles.
AssetManager& Game::GetAssetManager() {
    return Built(&Services::assetManager);
}

BackendAssetBundleDownloader& Game::GetBackendAssetBundleDownloader() {
    return Built(&Services::backendDownloader);
}

AudioManager& Game::GetAudioManager() {
    return Built(&Services::audioManager);
}

MusicManager& Game::GetMusicManager() {
    return Built(&Services::musicManager);
}

AudioMixerManager& Game::GetAudioMixerManager() {
    return Built(&Services::audioMixerManager);
}

UIManager& Game::GetUIManager() {
    return Built(&Services::uiManager);
}

// Update calls this inside its exception guard, so an error raised while fetching the state
// manager is caught there too.
state::GameStateManager& Game::GetStateManager() {
    return Built(&Services::stateManager);
}

EventManager& Game::GetEventManager() {
    return Built(&Services::eventManager);
}

InputManager& Game::GetInputManager() {
    return Built(&Services::inputManager);
}

localization::LocalizationManager& Game::GetLocalizationManager() {
    return Built(&Services::localizationManager);
}

ad::ADManager& Game::GetADManager() {
    return Built(&Services::adManager);
}

DebugCommandConsole& Game::GetDebugCommandConsole() {
    return Built(&Services::debugCommandConsole);
}

// The last slot to be filled, so this throws when a constructor of another service calls it during
// Init.
model::Models& Game::GetModels() {
    return Built(&Services::models);
}

}  // namespace game
