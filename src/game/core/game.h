#pragma once

namespace engine {
class EventSystem;
}
namespace zelkan::asset {
class AssetManager;
}
namespace zelkan::audio {
class AudioManager;
class AudioMixerManager;
class MusicManager;
}  // namespace zelkan::audio
namespace zelkan::console {
class DebugCommandConsole;
}
namespace zelkan::event {
class EventManager;
}
namespace zelkan::ui {
class UIManager;
}

namespace game {

namespace ad {
class ADManager;
}
namespace data {
class DataSaveService;
class DataStore;
}  // namespace data
namespace localization {
class LocalizationManager;
}
namespace model {
class Models;
}
namespace state {
class GameStateManager;
}

class BackendAssetBundleDownloader;
class InputManager;

/// The way to every long-lived service. `Init` builds them once, and they live as long as the world does. An
/// accessor raises NullReferenceError while its service has not been built.
class Game {
public:
    /// Builds the services, each after the ones that it needs.
    static void Init(engine::EventSystem& eventSystem);
    /// Whether `Init` has run to its end.
    static bool IsInitialized();

    /// Drives the services through one step of `dt` scaled seconds.
    static void Update(float dt);

    static data::DataStore& GetDataStore();
    static data::DataSaveService& GetDataSaveService();
    static zelkan::asset::AssetManager& GetAssetManager();
    static BackendAssetBundleDownloader& GetBackendAssetBundleDownloader();
    static zelkan::audio::AudioManager& GetAudioManager();
    static zelkan::audio::MusicManager& GetMusicManager();
    static zelkan::audio::AudioMixerManager& GetAudioMixerManager();
    static zelkan::ui::UIManager& GetUIManager();
    static state::GameStateManager& GetStateManager();
    static zelkan::event::EventManager& GetEventManager();
    static InputManager& GetInputManager();
    static localization::LocalizationManager& GetLocalizationManager();
    static ad::ADManager& GetADManager();
    static zelkan::console::DebugCommandConsole& GetDebugCommandConsole();
    static model::Models& GetModels();

private:
    static void UpdateDebugCommandConsole();
};

}  // namespace game
