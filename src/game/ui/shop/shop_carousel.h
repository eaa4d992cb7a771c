/*
 * Keeps the carousel, its scroller and the index of the middle card in agreement. A tap on a card
 * enters through ShowIndex, which records the index and then scrolls; a drag enters through the
 * scroller's selection event, which only records it. Both meet in UpdateShowIndex, where redraw
 * and notification happen once per change.
 */
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/ui/scroller.h"
#include "game/ui/shop/shop_item.h"

namespace game::ui {

/// A row of shop cards that always comes to rest with one of them in the middle.
template <class Row>
class ShopCarousel : public engine::Carousel<const Row*, ShopContext> {
public:
    static constexpr float SCROLL_DURATION = 0.3f;

    void UpdateData(std::vector<const Row*> rows) {
        this->UpdateContents(std::move(rows));
        // Counts the stored rows, as the argument has been moved from by now.
        _scroller->SetTotalCount(static_cast<int>(this->ItemsSource().size()));
    }

    /// Redraws the cards in view.
    void RefreshItems() { this->Refresh(); }
    /// While the cards are dragged or slide to the one in the middle.
    bool IsSliding() const { return _scroller->IsMoving(); }

    void Describe(engine::Fields& fields) override {
        engine::CarouselBase::Describe(fields);
        fields("_scroller", _scroller);
        fields("_cellPrefab", _cellPrefab);
    }

protected:
    void ShowIndex(int index) {
        if (!RowAt(index) || index == this->GetContext().showIndex) return;
        // Recorded before the scroll, so a selection event for the same index finds nothing
        // changed and raises no second notice.
        UpdateShowIndex(index);
        _scroller->ScrollTo(index, SCROLL_DURATION, engine::Ease::OutCubic);
    }

    void UpdateShowIndex(int index) {
        // Stores the index and compares the old one in a single step; an index without a row is
        // stored too and reported as null.
        if (std::exchange(this->GetContext().showIndex, index) == index) return;
        RefreshItems();
        RaiseShowChanged(RowAt(index));
    }

private:
    virtual void RaiseShowChanged(const Row* row) = 0;

    void Initialize() override {
        this->GetContext().OnItemClicked = {this, &ShopCarousel::ShowIndex};
        _scroller->onValueChanged.Add(this, [this](float position) { this->UpdatePosition(position); });
        _scroller->onSelectionChanged.Add(this, &ShopCarousel::UpdateShowIndex);
    }

    engine::GameObject& CellPrefab() const override { return *_cellPrefab; }

    const Row* RowAt(int index) const {
        // With three rows, 2 gives the last one, while -1 and 3 give null.
        const auto& rows = this->ItemsSource();
        return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
    }

    engine::Ref<engine::Scroller> _scroller;
    engine::Ref<engine::GameObject> _cellPrefab;
};

}  // namespace game::ui
