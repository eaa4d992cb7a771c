#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

/// The part of a CarouselCell that does not depend on what it shows.
class CarouselCellBase : public Component {
public:
    /// Of the item that it shows now.
    int Index() const { return _index; }

    /// Once, before its first content.
    virtual void Initialize() {}
    /// From 0 at one end of the carousel through 0.5 in the middle to 1 at the other.
    virtual void UpdatePosition(float position) = 0;

private:
    friend class CarouselBase;

    int _index = -1;
};

/// The part of a Carousel that does not depend on what it shows.
class CarouselBase : public UIComponent {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

protected:
    /// Once, before the first cell is made.
    virtual void Initialize() {}
    /// The object that is copied for each cell.
    virtual GameObject& CellPrefab() const = 0;

    /// Lays the cells out for a Scroller's position.
    void UpdatePosition(float position) { Arrange(position, false); }
    /// Gives the visible cells their content again.
    void Refresh() { Arrange(_position, true); }

private:
    virtual int ItemCount() const = 0;
    /// The cell on a fresh copy of the template, joined to the context.
    virtual CarouselCellBase* AdoptCell(GameObject& object) = 0;
    virtual void ShowItem(CarouselCellBase& cell, int index) = 0;

    void Arrange(float position, bool refresh);
    void AddCell();

    float _cellInterval = 0.2f;  ///< Between the positions of two neighbours.
    float _scrollOffset = 0.5f;  ///< The position of the selected cell.
    Ref<GameObject> _cellContainer;

    std::vector<Ref<CarouselCellBase>> _cells;
    float _position = 0;
    bool _isInitialized = false;
};

/// One re-used cell of a Carousel. It may also stand alone, and then has no context.
template <class Item, class Context>
class CarouselCell : public CarouselCellBase {
public:
    virtual void UpdateContent(const Item& item) = 0;
    void SetContext(std::shared_ptr<Context> context) { _context = std::move(context); }

protected:
    Context& GetContext() const { return _context ? *_context : throw NullReferenceError(); }

private:
    std::shared_ptr<Context> _context;
};

/// Shows a list through as many cells as are in view. Each cell poses itself from its position, usually with
/// an animator. A subclass joins a Scroller's `onValueChanged` to `UpdatePosition` in `Initialize`.
template <class Item, class Context>
class Carousel : public CarouselBase {
protected:
    /// Shared with every cell.
    Context& GetContext() const { return *_context; }
    const std::vector<Item>& ItemsSource() const { return _items; }

    void UpdateContents(std::vector<Item> items) {
        _items = std::move(items);
        Refresh();
    }

private:
    using Cell = CarouselCell<Item, Context>;

    int ItemCount() const final { return static_cast<int>(_items.size()); }
    CarouselCellBase* AdoptCell(GameObject& object) final {
        Cell* cell = object.GetComponent<Cell>();
        if (cell) cell->SetContext(_context);
        return cell;
    }
    void ShowItem(CarouselCellBase& cell, int index) final {
        static_cast<Cell&>(cell).UpdateContent(_items[index]);
    }

    std::vector<Item> _items;
    std::shared_ptr<Context> _context = std::make_shared<Context>();
};

}  // namespace engine
