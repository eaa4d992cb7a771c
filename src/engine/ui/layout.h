#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

/// A component that knows how large its object would like to be.
class ILayoutSource {
public:
    /// Widths are settled first, so a height may depend on the object's present width.
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~ILayoutSource() = default;
};

/// A component that sizes its own object or places its children. It is run late in a step in which something
/// that it depends on has changed.
class LayoutController : public UIComponent, public IRectListener {
public:
    virtual void ApplyLayout(Axis axis) = 0;
    /// Whether it works on the children, and so after any controller that sizes the object itself.
    virtual bool PlacesChildren() const { return false; }

    void OnRectChanged() override { SetDirty(); }
    void OnFieldsChanged() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }
    void SetDirty() const;
};

/// Overrides what a layout group or a size fitter takes an object's size to be.
class LayoutElement : public UIComponent {
public:
    std::optional<float> PreferredSize(Axis axis) const {
        return axis == Axis::Horizontal ? _width : _height;
    }
    /// Its share of the room that a row or column has to spare, or lacks.
    float Flexible() const { return _flexible; }
    /// A group leaves it where it is.
    bool IsIgnored() const { return _isIgnored; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    std::optional<float> _width, _height;
    float _flexible = 0;
    bool _isIgnored = false;
};

/// Gives its object its preferred width, height or both.
class ContentSizeFitter : public LayoutController {
public:
    /// None along an axis that it leaves alone.
    std::optional<float> FittedSize(Axis axis) const;

    void ApplyLayout(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    bool _fitsWidth = false, _fitsHeight = false;
    Vec2 _min{0}, _max{1e6f};
};

class LayoutRebuilder {
public:
    /// What its LayoutElement says, or else the most that any of its layout sources asks for.
    static float PreferredSize(const GameObject& object, Axis axis);

    /// Has the layout that the object takes part in done again before the step ends.
    static void MarkLayoutForRebuild(GameObject& object);
    /// Lays out the object and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    /// Does all marked layout now.
    static void Flush();
};

}  // namespace engine
