/*
 * Arranges the active children of an object in a row, a column or a grid, one axis at a time. Each
 * layout collects the items afresh, settles their sizes and hands every one an offset and a size
 * through PlaceItem. The preferred sizes come from the same measurements without moving anything,
 * so a group can itself be measured by a fitter or by a group above it. Offsets count from the
 * left or the top until PlaceItem converts them.
 */
#include "engine/ui/layout_group.h"

namespace engine {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

namespace {

/// The size that an item insists on; none when it is stretched and leaves that to the group.
std::optional<float> OwnSize(const RectTransform& item, Axis axis) {
    const auto* fitter = item.Owner().GetComponent<ContentSizeFitter>();
    // The fitter is asked directly because layout runs from the top down: it has not yet resized
    // the item when the parent group places it.
    if (const auto fitted = fitter ? fitter->FittedSize(axis) : std::nullopt) return fitted;
    const auto* element = item.Owner().GetComponent<LayoutElement>();
    if (element && element->PreferredSize(axis)) return element->PreferredSize(axis);
    if (item.IsStretched(axis)) return std::nullopt;
    return item.Size()[AxisIndex(axis)];
}

float WantedSize(const RectTransform& item, Axis axis) {
    const auto own = OwnSize(item, axis);
    return own ? *own : LayoutRebuilder::PreferredSize(item.Owner(), axis);
}

float Gaps(size_t count, float spacing) {
    // The test also keeps an unsigned count of 0 from wrapping round. Three items with a spacing
    // of 10 have gaps of 20.
    return count > 1 ? (count - 1) * spacing : 0;
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("align", _alignment);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : Owner().Children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->IsIgnored()))
            items.push_back(&RectTransform::Of(*child));
    }
    return items;
}

// Something larger than the room gets a negative offset unless it is aligned to the start: 160
// centred in 100 begins at -30 and sticks out equally at both ends.
float LayoutGroup::AlignedOffset(Axis axis, float size) const {
    const Vec2 fractions = ToFractions(_alignment);
    return (Room().Size()[AxisIndex(axis)] - size) *
           (axis == Axis::Horizontal ? fractions.x : 1 - fractions.y);
}

// Upwards is positive, so a vertical offset is taken from the top: with the top at 50, an offset
// of 10 and a size of 30 give a lower edge of 10.
void LayoutGroup::PlaceItem(RectTransform& item, Axis axis, float offset, float size) const {
    item.SetSpanInParent(axis, axis == Axis::Horizontal ? Room().x + offset : Room().Max().y - offset - size,
                         size);
}

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("expand", _expand);
}

float LinearLayoutGroup::PreferredSize(Axis axis) const {
    const auto items = Items();
    float sum = Gaps(items.size(), _spacing), largest = 0;
    for (const RectTransform* item : items) {
        const float size = WantedSize(*item, axis);
        sum += size;
        largest = std::max(largest, size);
    }
    return (axis == _direction ? sum : largest) + _padding.Total()[AxisIndex(axis)];
}

void LinearLayoutGroup::ApplyLayout(Axis axis) {
    axis == _direction ? PlaceAlong() : PlaceAcross(axis);
}

// Spare room, or a lack of it, is split by share. Two items of 100 with shares 1 and 3 become 120
// and 160 in a room of 280, and 80 and 40 in a room of 120.
void LinearLayoutGroup::PlaceAlong() const {
    struct Slot {
        RectTransform* item;
        float size, share;
    };
    std::vector<Slot> slots;
    float length = 0, shares = 0;
    for (RectTransform* item : Items()) {
        const auto* element = item->Owner().GetComponent<LayoutElement>();
        const float flexible = element ? element->Flexible() : 0;
        const bool expands = _expand && !OwnSize(*item, _direction);
        // An expanding item starts from nothing, so that items with equal shares come out equal
        // whatever they prefer.
        const Slot& slot = slots.emplace_back(
            Slot{item, expands ? 0 : WantedSize(*item, _direction), expands && flexible == 0 ? 1 : flexible});
        length += slot.size;
        shares += slot.share;
    }
    length += Gaps(slots.size(), _spacing);

    const float sparePerShare = shares > 0 ? (Room().Size()[AxisIndex(_direction)] - length) / shares : 0;
    // With any shares the line fills the room and starts at its edge; otherwise it keeps its
    // length and is aligned.
    float offset = shares > 0 ? 0 : AlignedOffset(_direction, length);
    for (const Slot& slot : slots) {
        const float size = std::max(slot.size + slot.share * sparePerShare, 0.0f);
        PlaceItem(*slot.item, _direction, offset, size);
        offset += size + _spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(Axis axis) const {
    for (RectTransform* item : Items()) {
        const float size = OwnSize(*item, axis).value_or(Room().Size()[AxisIndex(axis)]);
        PlaceItem(*item, axis, AlignedOffset(axis, size), size);
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("columns", _columns);
}

int GridLayoutGroup::ColumnCount() const {
    if (_columns > 0) return _columns;
    constexpr float ROUNDING_SLACK = 0.01f;
    const float pitch = std::max(_cellSize.x + _spacing.x, 1.0f);
    // One spacing is added because the last column has no gap after it: a room of 320 with cells
    // of 100 and a spacing of 10 gives 330 / 110 = 3 columns. The slack stops a tiny rounding
    // error from losing one, and the lower limit keeps the count fit to divide by.
    return std::max(static_cast<int>((Room().width + _spacing.x + ROUNDING_SLACK) / pitch), 1);
}

float GridLayoutGroup::Extent(Axis axis, int itemCount) const {
    const int columns = ColumnCount();
    // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int cells =
        axis == Axis::Horizontal ? std::min(columns, itemCount) : (itemCount + columns - 1) / columns;
    return cells * _cellSize[AxisIndex(axis)] + Gaps(cells, _spacing[AxisIndex(axis)]);
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
    return Extent(axis, static_cast<int>(Items().size())) + _padding.Total()[AxisIndex(axis)];
}

void GridLayoutGroup::ApplyLayout(Axis axis) {
    const auto items = Items();
    const int count = static_cast<int>(items.size()), columns = ColumnCount();
    const float start = AlignedOffset(axis, Extent(axis, count));
    const float size = _cellSize[AxisIndex(axis)];
    for (int i = 0; i < count; ++i) {
        const int cell = axis == Axis::Horizontal ? i % columns : i / columns;
        PlaceItem(*items[i], axis, start + cell * (size + _spacing[AxisIndex(axis)]), size);
    }
}

}  // namespace engine
