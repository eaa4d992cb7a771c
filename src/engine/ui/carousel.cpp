/*
 * Shows a list of any length through a small ring of cells. Arrange does the work: it adds cells
 * until the ring is long enough, gives each an index and a place, hides those without an item or
 * past the end, and refills only the cells whose item changed, unless a refresh is asked for.
 */
#include "engine/ui/carousel.h"

#include "engine/scene/prefab.h"

namespace engine {

namespace {

constexpr float MIN_CELL_INTERVAL = 0.01f;

}  // namespace

void CarouselBase::Describe(Fields& fields) {
    fields("cellInterval", _cellInterval);
    fields("scrollOffset", _scrollOffset);
    fields("cellContainer", _cellContainer);
}

void CarouselBase::OnLoaded() {
    if (_cellInterval < MIN_CELL_INTERVAL) throw DataError("cellInterval: expected at least 0.01");
}

void CarouselBase::Arrange(float position, bool refresh) {
    // The flag is set before the call, so an Initialize that itself leads back here is not run
    // twice.
    if (!std::exchange(_isInitialized, true)) Initialize();
    _position = position;
    const int cellCount = static_cast<int>(std::ceil(1 / _cellInterval)) + 1;
    while (std::ssize(_cells) < cellCount) AddCell();

    // An item keeps its cell for as long as it is in view.
    const int first = static_cast<int>(std::ceil(position - _scrollOffset / _cellInterval));
    // With an interval of 0.2, an offset of 0.5 and position 0, six cells take indexes -2 to 3 at
    // places 0.1 to 1.1. Indexes -2 and -1 have no item and 3 lies past 1, so those three are
    // hidden.
    for (int index = first; index < first + cellCount; ++index) {
        // The second remainder keeps negative indexes in range: with six cells, index -2 gives
        // cell 4.
        CarouselCellBase& cell = *_cells[(index % cellCount + cellCount) % cellCount];
        const float cellPosition = _scrollOffset + (index - position) * _cellInterval;
        const bool isShown = index >= 0 && index < ItemCount() && cellPosition <= 1;
        const bool wasShown = cell.Owner().IsActiveSelf();
        cell.Owner().SetActive(isShown);
        if (!isShown) continue;
        if (std::exchange(cell._index, index) != index || refresh || !wasShown) ShowItem(cell, index);
        cell.UpdatePosition(cellPosition);
        if (index == std::lround(position)) cell.Owner().SetAsLastSibling();
    }
}

void CarouselBase::AddCell() {
    GameObject& object = Instantiate(CellPrefab(), _cellContainer ? _cellContainer.Get() : &Owner());
    object.SetActive(false);
    CarouselCellBase* cell = AdoptCell(object);
    if (!cell) {
        Destroy(&object);
        throw std::logic_error("the cell template " + object.Name() + " has no cell of the carousel's kind");
    }
    _cells.emplace_back(cell);
    cell->Initialize();
}

}  // namespace engine
