/*
 * Previews a level's music on one looping source. Play starts a coroutine that loads the map, puts
 * its clip on the source and reports success or failure to analytics. A newer Play or a Stop
 * cancels the pending load, and a cancelled load reports nothing.
 */
#include "game/audio/level_music_previewer.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/music_asset.h"
#include "game/core/lasting_loader.h"
#include "game/gameplay/map_data.h"
#include "game/model/models.h"

namespace game::audio {

using namespace engine;
using MusicList = analytics::GameAnalytics::MusicList;

void LevelMusicPreviewer::Play(const config::LevelConfigData& levelConfigData) {
    // Compares addresses, not contents, so the row must stay where it is while it is being
    // previewed.
    if (std::exchange(_currentLevelConfigData, &levelConfigData) == &levelConfigData) return;
    _currentRequest.Stop();
    _currentRequest = StartRoutine(LoadAndPlay(levelConfigData));
}

void LevelMusicPreviewer::Stop() {
    // Forgetting the row lets the next Play of the same song start it again.
    _currentLevelConfigData = nullptr;
    _currentRequest.Stop();
    Source().Stop();
}

Routine LevelMusicPreviewer::LoadAndPlay(const config::LevelConfigData& level) {
    const auto request =
        LastingLoader<LevelMusicPreviewer>().LoadAssetAsync<gameplay::MapData>(level.MapDataPath());
    co_await request;

    const auto map = request->GetAsset<gameplay::MapData>();
    if (map) {
        Source().SetClip(map->musicAsset->Clip());
        Source().Play();
    }
    // Picks the function to call; both take the same arguments.
    const auto report = map ? MusicList::Preview_Success : MusicList::Preview_Failed;
    const bool isUnlocked = Game::GetModels().GetMainLevelModel().IsUnlcok(level.Id());
    report(level.Id(), level.MusicName(), level.TagType(), isUnlocked, level.UnlockType());
}

AudioSource& LevelMusicPreviewer::Source() {
    // The source is created on first use and then reused.
    if (_audioSource) return *_audioSource;
    GameObject& object = GameObject::Create("LevelMusicPreviewer AudioSource");
    DontDestroyOnLoad(object);
    _audioSource = object.AddComponent<AudioSource>();
    _audioSource->SetLoop(true);
    if (const auto mixer =
            LastingLoader<LevelMusicPreviewer>().LoadAsset<AudioMixer>("Audio/Mixer/MusicMixer"))
        _audioSource->outputAudioMixerGroup = mixer->OutputAudioMixerGroup();
    return *_audioSource;
}

}  // namespace game::audio
