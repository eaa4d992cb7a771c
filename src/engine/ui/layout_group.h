#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace engine {

/// Places the active children of its object, in order.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    bool PlacesChildren() const override { return true; }
    void Describe(Fields& fields) override;

protected:
    std::vector<RectTransform*> Items() const;
    /// The rectangle less the padding.
    Rect Room() const { return _padding.Shrink(GetRectTransform().GetRect()); }
    /// Where something of that size begins in the room, counted from the left or from the top.
    float AlignedOffset(Axis axis, float size) const;
    /// Puts an item `offset` from the room's left or top.
    void PlaceItem(RectTransform& item, Axis axis, float offset, float size) const;

    Insets _padding;
    Alignment _alignment = Alignment::Center;
};

/// A row or a column. A child with a size of its own keeps it. One that is stretched, as a child is by
/// default, gets its preferred size along the line and fills the group across it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float PreferredSize(Axis axis) const override;
    void ApplyLayout(Axis axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    void PlaceAlong() const;
    void PlaceAcross(Axis axis) const;

    Axis _direction;
    float _spacing = 0;
    bool _expand = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

/// Cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() { _alignment = Alignment::Top; }

    float PreferredSize(Axis axis) const override;
    void ApplyLayout(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    int ColumnCount() const;
    float Extent(Axis axis, int itemCount) const;

    Vec2 _cellSize{100};
    Vec2 _spacing;
    int _columns = 0;  ///< 0 for as many as fit.
};

}  // namespace engine
