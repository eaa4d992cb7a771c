#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace game::config {

/// The worlds that a level can be played in.
class ThemeConfig : public engine::Asset {
public:
    enum class UnlockType { Free, Ads, Coin };
    enum class TagType { None, Hot };

    /// Rows last as long as the game does, so a plain pointer to one may be kept.
    class Row {
    public:
        int Id() const { return _id; }
        const std::string& IconPath() const { return _iconPath; }
        const std::string& PreviewPath() const { return _previewPath; }
        const std::string& SceneName() const { return _sceneName; }
        UnlockType GetUnlockType() const { return _unlockType; }
        int CoinCost() const { return _coinCost; }
        TagType GetTagType() const { return _tagType; }

        void Describe(engine::Fields& fields);

    private:
        int _id = 0;
        std::string _iconPath;
        std::string _previewPath;
        std::string _sceneName;
        UnlockType _unlockType{};
        int _coinCost = 0;
        TagType _tagType{};
    };

    std::span<const Row> ThemeInfos() const { return _themeInfos; }
    /// Null when no row has that id.
    const Row* Find(int id) const;

    void Describe(engine::Fields& fields) override;

private:
    void OnLoaded() override;

    std::vector<Row> _themeInfos;
};

}  // namespace game::config
