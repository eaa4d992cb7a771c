/*
 * Keeps a long list cheap by having objects just for the items in view. Initialize works out every
 * item's place and the content's length from the caller's sizes; after that each late update
 * compares the viewport with those places, hands back the items that left and asks for those that
 * came. The map of active items is keyed by index into the layouts, so everything active is
 * released before the list is replaced or cleared.
 */
#include "game/ui/component/virtual_scroll_rect.h"

#include <algorithm>
#include "engine/core/fields.h"
#include "engine/scene/game_object.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(VirtualScrollRect);

void VirtualScrollRect::Describe(Fields& fields) {
    fields("_scrollRect", _scrollRect);
    fields("_isHorizontal", _isHorizontal);
    fields("_padding", _padding);
    fields("_spacing", _spacing);
}

void VirtualScrollRect::Initialize(int count, GetSize getSize, GetInstance getInstance,
                                   ReleaseInstance releaseInstance) {
    // The old items must go back through the old release callback, so this comes before the
    // callbacks are replaced.
    ReleaseAll();
    _count = count;
    _getSize = std::move(getSize);
    _getInstance = std::move(getInstance);
    _releaseInstance = std::move(releaseInstance);
    CalculateLayouts();
    // Needs the content size that CalculateLayouts has just set, and must come before the view is
    // read.
    StayWithinContent();
    UpdateVisibleItems();
}

void VirtualScrollRect::Clear() {
    ReleaseAll();
    _count = 0;
    _layouts.clear();
    _getSize = nullptr;
    _getInstance = nullptr;
    _releaseInstance = nullptr;
}

void VirtualScrollRect::ForceUpdateVisibleItems() {
    ReleaseAll();
    UpdateVisibleItems();
}

void VirtualScrollRect::OnRectChanged() {
    if (_count == 0) return;
    CalculateLayouts();
    for (const auto& [index, item] : _activeItems) Place(*item, _layouts[index]);
}

void VirtualScrollRect::LateUpdate() {
    if (!_layouts.empty()) UpdateVisibleItems();
}

void VirtualScrollRect::CalculateLayouts() {
    const int axis = AxisIndex(ListAxis());
    float offset = _isHorizontal ? _padding.left : _padding.top;
    _layouts.assign(_count, {});
    for (int index = 0; index < _count; ++index) {
        ItemLayout& layout = _layouts[index];
        layout.position[axis] = offset;
        layout.size = _getSize(index);
        // With a padding of 10, a spacing of 5 and items 100 long, the positions are 10, 115 and
        // 220.
        offset += layout.size[axis] + _spacing;
    }
    offset += _isHorizontal ? _padding.right : _padding.bottom;
    Content().SetSizeWithCurrentAnchors(ListAxis(), offset);
}

void VirtualScrollRect::StayWithinContent() {
    const Vec2 travel = glm::max(Content().Size() - Viewport().Size(), Vec2(0));
    const Vec2 position = Content().AnchoredPosition();
    if (_isHorizontal) {
        // Scrolling right moves the content left, so x runs from 0 down to -travel: content 1000
        // wide in a viewport of 400 stops at -600.
        Content().SetAnchoredPositionX(std::max(position.x, -travel.x));
    } else {
        Content().SetAnchoredPositionY(std::min(position.y, travel.y));
    }
}

Rect VirtualScrollRect::View() const {
    const auto corners = Viewport().WorldCorners();
    const Vec3 topLeft = Content().Owner().InverseTransformPoint(corners[1]);
    const Vec3 bottomRight = Content().Owner().InverseTransformPoint(corners[3]);
    // The y of the transform runs upwards and that of the layouts downwards, hence the change of
    // sign.
    return Rect::FromCorners({topLeft.x, -topLeft.y}, {bottomRight.x, -bottomRight.y});
}

void VirtualScrollRect::UpdateVisibleItems() {
    const Rect view = View();
    const auto isInView = [&](const ItemLayout& layout) {
        return view.Overlaps(Rect::FromCorners(layout.position, layout.position + layout.size));
    };

    // Those that left go first, so that their objects can serve those that come.
    for (auto next = _activeItems.begin(); next != _activeItems.end();) {
        // The iterator steps on before Release takes the entry out of the map, which would
        // invalidate it.
        const int index = (next++)->first;
        if (!isInView(_layouts[index])) Release(index);
    }

    const int axis = AxisIndex(ListAxis());
    // A binary search for the first item that ends past the start of the view. It relies on the
    // ends never decreasing along the list.
    auto layout = std::ranges::partition_point(_layouts, [&](const ItemLayout& candidate) {
        return candidate.position[axis] + candidate.size[axis] <= view.Min()[axis];
    });
    for (; layout != _layouts.end() && layout->position[axis] < view.Max()[axis]; ++layout) {
        const int index = static_cast<int>(layout - _layouts.begin());
        if (!isInView(*layout) || _activeItems.contains(index)) continue;
        RectTransform& item = _getInstance(index);
        Place(item, *layout);
        _activeItems.emplace(index, item);
    }
}

void VirtualScrollRect::Place(RectTransform& item, const ItemLayout& layout) const {
    const Vec2 topLeft(0, 1);
    const Vec2 centred = (Content().Size() - layout.size) / 2.0f;
    item.Owner().SetParent(&Content().Owner(), false);
    item.SetAnchors(topLeft, topLeft);
    item.SetPivot(topLeft);
    item.SetSizeDelta(layout.size);
    item.SetAnchoredPosition(_isHorizontal ? Vec2(layout.position.x, -centred.y)
                                           : Vec2(centred.x, -layout.position.y));
}

void VirtualScrollRect::Release(int index) {
    // The index must be active, since an empty node has no mapped value. The entry is gone from
    // the map before the callback runs.
    const Ref<RectTransform> item = _activeItems.extract(index).mapped();
    if (_releaseInstance && item) _releaseInstance(index, *item);
}

void VirtualScrollRect::ReleaseAll() {
    while (!_activeItems.empty()) Release(_activeItems.begin()->first);
}

}  // namespace game::ui
