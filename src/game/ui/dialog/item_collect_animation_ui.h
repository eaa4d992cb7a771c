#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/ui/image.h"
#include "game/ui/game_ui_base.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/pool/component_pool.h"

namespace game::ui {

/// One flying icon.
class Item : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;

    void Describe(engine::Fields& fields) override;
};

/// A clear overlay on which icons scatter, rest, and fly to a target along bent paths. Each arrives with a
/// sound and a haptic tick.
class ItemCollectAnimationUI : public GameUIBase {
public:
    /// How the icons of one flight look and sound.
    struct Style {
        engine::Vec2 startSize, endSize;
        std::string iconPath;  ///< Empty for no picture.
        std::string audioPath;
        bool split = false;      ///< They scatter and rest before they fly.
        bool isTrailOn = false;  ///< Has no effect.
    };

    /// To be started on the overlay. The icons start together and arrive one by one, the last after
    /// `duration`; then `callback` runs.
    engine::Routine DoCollectAnimation(engine::Vec3 startWorldPos, engine::Vec3 endWorldPos, int count,
                                       Style style, std::optional<float> duration, engine::Action<> callback);
    /// Starts that routine.
    engine::RoutineHandle PlayCollectAnimation(engine::Vec3 fromWorldPos, engine::Vec3 toWorldPos, int count,
                                               Style style, std::optional<float> duration = {},
                                               engine::Action<> callback = {});
    /// Flies one icon, between two places in the icons' parent.
    void PlayItemAnimation(engine::Vec2 startLocalPos, engine::Vec2 endLocalPos, const Style& style,
                           float duration);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override {}
    void OnCloseExtended() override;
    void OnLocalize(bool) override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void Update() override;

    Item& TakeItem(engine::Vec2 localPos, const Style& style);

    engine::Ref<Item> _itemTemplate;
    engine::Ref<engine::GameObject> _itemParent;
    float _splitOffset = 0;  ///< The radius of the scatter.
    float _defaultDuration = 0;
    float _splitDurationRatio = 0;    ///< The share of an icon's time in which it scatters.
    float _displayDurationRatio = 0;  ///< The share in which it rests.
    float _trailLifeTime = 0;
    std::vector<engine::AnimationCurve> _animationCurves;  ///< Each axis of a flight picks one as its ease.

    zelkan::asset::AssetLoader _assetLoader;
    std::optional<zelkan::pool::ComponentPool<Item>> _itemPool;
};

}  // namespace game::ui
