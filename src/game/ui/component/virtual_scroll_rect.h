#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/insets.h"
#include "engine/ui/scroll_rect.h"

namespace game::ui {

/// A list that has objects only for the items in view, so that a step costs the same however long it is. The
/// content's pivot must be its top left.
class VirtualScrollRect : public engine::UIComponent, public engine::IRectListener {
public:
    using GetSize = std::function<engine::Vec2(int index)>;
    using GetInstance = std::function<engine::RectTransform&(int index)>;
    using ReleaseInstance = std::function<void(int index, engine::RectTransform& instance)>;

    struct ItemLayout {
        engine::Vec2 position;  ///< Rightwards or downwards from the content's top left.
        engine::Vec2 size;
    };

    engine::RectTransform& Content() const { return _scrollRect->Content(); }
    engine::RectTransform& Viewport() const { return _scrollRect->Viewport(); }
    const engine::Insets& Padding() const { return _padding; }
    float Spacing() const { return _spacing; }

    /// Lays out `count` items and shows those in view. The callbacks are kept until `Clear`.
    void Initialize(int count, GetSize getSize, GetInstance getInstance, ReleaseInstance releaseInstance);
    /// Releases every item and forgets the list.
    void Clear();
    void StopMovement() { _scrollRect->StopMovement(); }
    /// Releases every item, and asks for those in view anew.
    void ForceUpdateVisibleItems();

    void OnRectChanged() override;
    void Describe(engine::Fields& fields) override;

private:
    /// Late, so that it sees where tweens and animations have moved the content this step.
    void LateUpdate() override;

    engine::Axis ListAxis() const {
        return _isHorizontal ? engine::Axis::Horizontal : engine::Axis::Vertical;
    }
    void CalculateLayouts();
    /// So that a list which has become shorter does not open scrolled past its end.
    void StayWithinContent();
    void UpdateVisibleItems();
    /// The viewport in the space of the layouts, where y runs downwards.
    engine::Rect View() const;
    void Place(engine::RectTransform& item, const ItemLayout& layout) const;
    void Release(int index);
    void ReleaseAll();

    engine::Ref<engine::ScrollRect> _scrollRect;
    bool _isHorizontal = false;
    engine::Insets _padding;
    float _spacing = 0;

    GetSize _getSize;
    GetInstance _getInstance;
    ReleaseInstance _releaseInstance;
    std::map<int, engine::Ref<engine::RectTransform>> _activeItems;
    std::vector<ItemLayout> _layouts;
    int _count = 0;
};

}  // namespace game::ui
