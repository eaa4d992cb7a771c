/*
 * Plays sounds on AudioPlayer objects that are reused. Play takes a player from the pool or makes
 * one, and lists it under a new id, by which the other calls find it. Stop puts the player back at
 * once, while Update collects those whose sounds ended by themselves. A player must not be in the
 * playing list and in the pool at the same time.
 */
#include "zelkan/audio/audio_manager.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace zelkan::audio {

using namespace engine;

namespace {

struct PlayIds {
    int next = 0;
};

}  // namespace

AudioManager::AudioManager(int capacity) : _defaultParent(GameObject::Create("[AudioManager]")) {
    _playingPlayers.reserve(capacity);
    _playerPool.reserve(capacity);
    DontDestroyOnLoad(*_defaultParent);
}

int AudioManager::Play(const std::shared_ptr<AudioSO>& audioSO, std::optional<Vec3> position) {
    return Play(audioSO, *_defaultParent, position);
}

int AudioManager::Play(const std::shared_ptr<AudioSO>& audioSO, GameObject& parent,
                       std::optional<Vec3> position) {
    if (!audioSO) return NO_PLAY;
    AudioPlayer& player = GetInstance();
    player.audioSO = audioSO;
    // A pooled player still has the volume of its last play.
    player.SetVolume(1);

    GameObject& object = player.Owner();
    object.SetName(audioSO->Name());
    if (object.Parent() != &parent) object.SetParent(&parent);
    // Without a position the sound sits at its parent's origin; a reused player would otherwise
    // stay where it last was.
    position ? object.SetPosition(*position) : object.SetLocalPosition({});

    const int id = GetUniqueID();
    _playingPlayers.push_back({id, player});
    // With no clip to play, the player stays Stopped; the id is still returned, and the next
    // Update frees the player.
    player.Play();
    return id;
}

void AudioManager::Stop(int id) {
    if (AudioPlayer* player = FindPlayer(id)) {
        player->Stop();
        ReleaseInstance(*player);
    }
    // The entry must go too, or Update would find the player Stopped and pool it twice.
    std::erase_if(_playingPlayers, [&](const Playing& playing) { return playing.id == id; });
}

void AudioManager::Pause(int id) {
    if (AudioPlayer* player = FindPlayer(id)) player->Pause();
}

void AudioManager::Resume(int id) {
    if (AudioPlayer* player = FindPlayer(id)) player->Resume();
}

float AudioManager::GetVolume(int id) const {
    const AudioPlayer* player = FindPlayer(id);
    return player ? player->Volume() : 0;
}

void AudioManager::SetVolume(int id, float value) {
    if (AudioPlayer* player = FindPlayer(id)) player->SetVolume(value);
}

void AudioManager::Update() {
    for (Playing& playing : _playingPlayers) {
        if (playing.player && playing.player->CurrentStatus() == AudioPlayer::Status::Stopped)
            ReleaseInstance(*std::exchange(playing.player, nullptr));
    }
    // Drops the entries emptied above, and those whose player is already gone.
    std::erase_if(_playingPlayers, [](const Playing& playing) { return !playing.player; });
}

void AudioManager::Dispose() {
    _playingPlayers.clear();
    _playerPool.clear();
    Destroy(_defaultParent);
}

int AudioManager::GetUniqueID() {
    // The counter lives in the World and not in a manager, so managers draw from the same ids.
    return World::Get<PlayIds>().next++;
}

AudioPlayer* AudioManager::FindPlayer(int id) const {
    const auto found = std::ranges::find(_playingPlayers, id, &Playing::id);
    AudioPlayer* player = found == _playingPlayers.end() ? nullptr : found->player.Get();
    return player && player->CurrentStatus() != AudioPlayer::Status::Destroyed ? player : nullptr;
}

AudioPlayer& AudioManager::GetInstance() {
    if (_playerPool.empty()) {
        GameObject& object = GameObject::Create("AudioPlayer", &*_defaultParent);
        // The source comes first, as AudioPlayer looks it up in Awake and throws without it.
        object.AddComponent<AudioSource>();
        return object.AddComponent<AudioPlayer>();
    }
    const Ref<AudioPlayer> player = _playerPool.back();
    _playerPool.pop_back();
    return *player;
}

void AudioManager::ReleaseInstance(AudioPlayer& player) {
    GameObject& object = player.Owner();
    // Back under the manager's object, so that a pooled player is not destroyed with the parent it
    // played for.
    if (object.Parent() != _defaultParent) object.SetParent(_defaultParent);
    object.SetName(std::string(INACTIVE_NAME));
    // Or a sound with no settings of its own would go to the mixer group of the one before.
    AudioConfigSO().ApplyTo(*object.GetComponent<AudioSource>());
    _playerPool.emplace_back(player);
}

}  // namespace zelkan::audio
