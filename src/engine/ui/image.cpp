#include "engine/ui/image.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/rounded_rect.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

/// A mesh made again within this many steps is changing.
constexpr uint64_t CHANGING_STEPS = 30;

/// Keeps the part swept from twelve o'clock; `turn` is 1 for clockwise and -1 for the other way.
void CutToSector(VertexHelper& mesh, Vec2 center, float amount, float turn) {
    const float angle = amount * glm::two_pi<float>();
    VertexHelper firstHalf;
    if (amount > 0.5f) {
        firstHalf = mesh;
        firstHalf.Clip(center, {turn, 0});
    }
    mesh.Clip(center, {amount > 0.5f ? -turn : turn, 0});
    mesh.Clip(center, {-std::cos(angle) * turn, std::sin(angle)});
    mesh.Append(firstHalf);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("border", _border);
    fields("borderScale", _borderScale);
    fields("fillCenter", _fillsCenter);
    fields("keepAspect", _keepsAspect);
    fields("additive", _isAdditive);
    fields("radius", _radius);
    fields("stroke", _stroke);
    fields("softness", _softness);
    fields("fillMethod", _fillMethod);
    fields("fillAmount", _fillAmount);
}

void Image::OnEnable() {
    PrefetchSprite();
}

void Image::PrefetchSprite() const {
    if (!_sprite) return;
    // A sliced picture keeps its corners' size, so it may show its finest level.
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    const Vec2 pixels = GetRectTransform().GetRect().Size() * (canvas ? canvas->ScaleFactor() : 1);
    if (_border != Insets{} || !(pixels.x >= 1 && pixels.y >= 1)) return _sprite->Prefetch();
    const Vec2 texelsToAPixel = SpriteSize() / pixels;
    const float finest = std::floor(std::log2(std::max(texelsToAPixel.x, texelsToAPixel.y)));
    _sprite->Prefetch(std::max(static_cast<int>(finest) - 1, 0));
}

void Image::SetSprite(std::shared_ptr<Texture> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    if (IsActiveAndEnabled()) PrefetchSprite();
    SetVerticesDirty();
    LayoutRebuilder::MarkLayoutForRebuild(Owner());
}

void Image::SetFillAmount(float amount) {
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) SetVerticesDirty();
}

float Image::PreferredSize(Axis axis) const {
    // A sliced picture is a backdrop, and takes the size of what it backs.
    return _border == Insets{} ? SpriteSize()[AxisIndex(axis)] : 0;
}

Vec2 Image::SpriteSize() const {
    return _sprite ? Vec2(_sprite->Size()) : Vec2();
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRectTransform().GetRect();
    if (!_keepsAspect || !_sprite) return rect;
    const Vec2 ratio = rect.Size() / SpriteSize();
    return Grown(rect, (SpriteSize() * std::min(ratio.x, ratio.y) - rect.Size()) * 0.5f);
}

void Image::Draw(Painter& painter) {
    // A shape that has stopped changing takes its picture after all.
    if (_isChanging && Time::StepCount() - *_builtAt > CHANGING_STEPS) SetVerticesDirty();
    Graphic::Draw(painter);
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    // Each shape of one that changes from step to step, as an animation changes it, would take a picture of
    // its own on the glyph atlas and soon fill it.
    const uint64_t step = Time::StepCount();
    _isChanging = _builtAt && step - *_builtAt <= CHANGING_STEPS;
    _builtAt = step;
    _edgePicture = nullptr;
    const Rect rect = DrawnRect();
    if (!HasArea(rect) || !(_fillAmount > 0)) return;
    if (_sprite && _border != Insets{}) {
        AddSlices(mesh, rect);
    } else if (_radius > 0 || _stroke > 0 || _softness > 0) {
        const RoundedRect shape{rect, _radius, _stroke, _softness};
        // A picture, which would have to show through the edge's, takes the rings. So does a mesh with
        // effects, which may colour it by the places of its corners.
        if (!_sprite && !HasEffects() && !_isChanging)
            _edgePicture = shape.AddSlicesTo(mesh, GetColor(), PixelsPerUnit());
        if (!_edgePicture) shape.AddTo(mesh, GetColor(), PixelsPerUnit());
    } else {
        mesh.AddQuad(rect, {0, 0, 1, 1}, GetColor());
    }
    if (_fillAmount < 1) CutToFill(mesh, rect);
}

void Image::AddSlices(VertexHelper& mesh, const Rect& rect) const {
    // Corners that do not fit shrink in both directions, and so keep their shape.
    const Vec2 fit = rect.Size() / _border.Total();
    const float scale = std::min({_borderScale, fit.x, fit.y});
    const std::array points{rect.Min(), rect.Min() + _border.Min() * scale,
                            rect.Max() - _border.Max() * scale, rect.Max()};
    const std::array fractions{Vec2(0), _border.Min() / SpriteSize(), 1.0f - _border.Max() / SpriteSize(),
                               Vec2(1)};
    const bool isHollow =
        !_fillsCenter ||
        _sprite->IsClear(Vec2(_border.left, _border.top), SpriteSize() - Vec2(_border.right, _border.bottom));
    mesh.AddSlices(points, fractions, GetColor(), isHollow);
}

void Image::CutToFill(VertexHelper& mesh, const Rect& rect) const {
    const Vec2 filled = rect.Size() * _fillAmount;
    switch (_fillMethod) {
        case FillMethod::FromLeft: return mesh.Clip(rect.Min() + filled, {-1, 0});
        case FillMethod::FromRight: return mesh.Clip(rect.Max() - filled, {1, 0});
        case FillMethod::FromBottom: return mesh.Clip(rect.Min() + filled, {0, -1});
        case FillMethod::FromTop: return mesh.Clip(rect.Max() - filled, {0, 1});
        case FillMethod::Clockwise: return CutToSector(mesh, rect.Center(), _fillAmount, 1);
        case FillMethod::CounterClockwise: return CutToSector(mesh, rect.Center(), _fillAmount, -1);
    }
}

}  // namespace engine
