#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace game::config {

enum class LevelDifficulyType { Normal, Difficuly, Expert };
enum class LevelUnlockType { Free, Coin, Ads, StarOrCoin, StarOrAds };
enum class LevelMusicType { Pop, Meow, Piano };
enum class LevelTagType { None, Hot, New };

/// One song. Rows last as long as the game does, so a plain pointer to one may be kept.
class LevelConfigData {
public:
    int Id() const { return _id; }
    const std::string& MusicName() const { return _musicName; }
    /// The artist.
    const std::string& ArtName() const { return _artName; }
    const std::string& MusicPosterIconPath() const { return _musicPosterIconPath; }
    const std::string& MapDataPath() const { return _mapDataPath; }
    LevelDifficulyType DifficultyType() const { return _difficultyType; }
    LevelUnlockType UnlockType() const { return _unlockType; }
    int CoinCost() const { return _coinCost; }
    /// The total of stars that unlocks a StarOrCoin or StarOrAds level.
    int NeedStar() const { return _needStar; }
    LevelMusicType MusicType() const { return _musicType; }
    LevelTagType TagType() const { return _tagType; }
    float StartClipTime() const { return _startClipTime; }
    float EndClipTime() const { return _endClipTime; }
    /// The order of the themes, in place of a random one.
    std::span<const int> ChangeTheme() const { return _changeTheme; }
    /// What each lap of the endless mode adds to the speed.
    std::span<const float> SpeedAdd() const { return _speedAdd; }

    void Describe(engine::Fields& fields);

private:
    int _id = 0;
    std::string _musicName;
    std::string _artName;
    std::string _musicPosterIconPath;
    std::string _mapDataPath;
    LevelDifficulyType _difficultyType{};
    LevelUnlockType _unlockType{};
    int _coinCost = 0;
    int _needStar = 0;
    LevelMusicType _musicType{};
    LevelTagType _tagType{};
    float _startClipTime = 0;
    float _endClipTime = 0;
    std::vector<int> _changeTheme;
    std::vector<float> _speedAdd;
};

/// The songs, in the order in which they are offered.
class LevelConfig : public engine::Asset {
public:
    std::span<const LevelConfigData> LevelList() const { return _levelList; }
    /// Null when no row has that id.
    const LevelConfigData* Find(int id) const;

    void Describe(engine::Fields& fields) override;

private:
    void OnLoaded() override;

    std::vector<LevelConfigData> _levelList;
};

}  // namespace game::config
