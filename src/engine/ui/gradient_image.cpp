#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

/// A tiny picture as a smooth wash of colour: each of its pixels is a corner of a mesh. Without a GPU, a
/// backdrop drawn this way costs a quarter of what the same picture does as a texture.
class GradientImage : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("sprite", _sprite);
    }

private:
    void OnPopulateMesh(VertexHelper& mesh) override {
        if (!_sprite || _sprite->Width() < 2 || _sprite->Height() < 2) return Graphic::OnPopulateMesh(mesh);
        const Rect rect = GetRectTransform().GetRect();
        Bitmap picture = _sprite->ToBitmap();
        const int width = picture.size.x;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 share = Vec2(x, y) / Vec2(picture.size - 1);
                const auto [r, g, b, a] = picture.At(x, y);
                const Color color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
                const int corner = mesh.AddVertex(
                    {rect.Min() + Vec2(share.x, 1 - share.y) * rect.Size(), {}, color * GetColor()});
                if (x > 0 && y > 0) mesh.AddQuad(corner - width - 1, corner - width, corner, corner - 1);
            }
        }
    }

    bool FillsItsRect() const override { return true; }

    std::shared_ptr<Texture> _sprite;
};

REGISTER_COMPONENT(GradientImage);

}  // namespace

}  // namespace engine
