#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Fades, locks or lets the pointer through everything on and below its object.
class CanvasGroup : public UIComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Whether no group on or above the object has switched interaction off.
    static bool AllowsInteraction(const GameObject& object);

    /// While false nothing below gets pointer events; it still stops the pointer.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    /// While false the pointer passes through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void ModifyScope(CanvasScope& scope) const override;
    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
