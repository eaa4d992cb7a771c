/*
 * Walks a canvas and turns what its elements draw into screen triangles and models on the overlay
 * list. On entering an object, the walk stores it with its inherited tint and clip; Shows,
 * DrawMesh and DrawModel read that state, so they need a walk in progress.
 */
#include "engine/ui/painter.h"

#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_math.h"

namespace engine {

void Painter::DrawTree(GameObject& root) {
    const Rect screen = Rect::FromCorners({}, _list.ViewportSize());
    const auto enter = [&](GameObject& object, const CanvasScope& scope) {
        _object = &object;
        _scope = scope;
        // An object does not pass if its tint has no alpha or its clip has no area on the screen.
        return scope.tint.a > 0 && (!scope.clip || HasArea(Intersection(*scope.clip, screen)));
    };
    WalkCanvas(root, enter, [&](ICanvasElement& element) { element.Draw(*this); });
}

bool Painter::Shows(const Rect& box) const {
    const Rect onScreen =
        Intersection(Transformed(box, _object->LocalToWorld()), Rect::FromCorners({}, _list.ViewportSize()));
    return HasArea(_scope.clip ? Intersection(onScreen, *_scope.clip) : onScreen);
}

void Painter::DrawMesh(const VertexHelper& mesh, const Options& options) {
    if (mesh.IsEmpty()) return;
    const Mat4& matrix = _object->LocalToWorld();
    const Vec2 x(matrix[0]), y(matrix[1]);
    // Only the origin is rounded, so the mesh moves as a whole and keeps its shape: an origin at
    // 3.6 goes to 4.
    const Vec2 origin = options.snapsToPixels ? glm::round(Vec2(matrix[3])) : Vec2(matrix[3]);
    _vertices.clear();
    for (const UIVertex& vertex : mesh.Vertices()) {
        _vertices.push_back(
            {origin + x * vertex.position.x + y * vertex.position.y, vertex.uv, vertex.color * _scope.tint});
    }
    // Turned, the mesh would leave corners of the box round it on the screen uncovered.
    const bool isUpright = x.y == 0 && y.x == 0;
    _list.AddTriangles({options.texture, _scope.clip, options.isAdditive, options.fillsItsRect && isUpright},
                       _vertices, mesh.Indices());
}

void Painter::DrawModel(OverlayModel model) {
    model.clip = _scope.clip;
    model.color = model.color * _scope.tint;
    _list.AddModel(model);
}

}  // namespace engine
