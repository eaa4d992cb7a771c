#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// How a partly filled image grows: from an edge, or round from twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A picture, or without one a block of colour. With a border it is sliced: the corners keep their size and
/// the rest stretches. With a radius its corners are rounded, up to a circle. Any of these can be partly
/// filled.
class Image : public Graphic, public ILayoutSource {
public:
    const std::shared_ptr<Texture>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Texture> sprite);
    /// Has the picture decode on another thread, as large as its rectangle shows it, and twice as large in
    /// case it grows: see `Texture::Prefetch`.
    void PrefetchSprite() const;

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    float PreferredSize(Axis axis) const override;
    void Describe(Fields& fields) override;

protected:
    /// Has the picture decode while the rest of its screen is made.
    void OnEnable() override;
    void OnPopulateMesh(VertexHelper& mesh) override;
    void Draw(Painter& painter) override;
    const Texture* MainTexture() const override { return _sprite ? _sprite.get() : _edgePicture.get(); }
    bool IsAdditive() const override { return _isAdditive; }

private:
    Vec2 SpriteSize() const;
    Rect DrawnRect() const;
    void AddSlices(VertexHelper& mesh, const Rect& rect) const;
    void CutToFill(VertexHelper& mesh, const Rect& rect) const;

    std::shared_ptr<Texture> _sprite;
    /// What the mesh was made for, when it draws a rounded edge.
    std::shared_ptr<const Texture> _edgePicture;
    /// The step in which the mesh was last made.
    std::optional<uint64_t> _builtAt;
    /// The mesh was made again soon after the time before, so a rounded edge took rings and not a picture.
    bool _isChanging = false;
    Insets _border;
    float _borderScale = 1;
    bool _fillsCenter = true;
    bool _keepsAspect = false;
    bool _isAdditive = false;
    float _radius = 0, _stroke = 0, _softness = 0;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
};

}  // namespace engine
