/*
 * Gathers the meshes and quads of one view, then sorts them into batches that share a draw call.
 * Between `Begin` and `End` items only refer to ranges in the order of adding; `End` splits opaque
 * from blended, sorts each part its own way and has `Append` write the final instances and
 * indices. Batches are complete only after `End`, and hold pointers to materials and meshes that
 * must outlive their use.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

using Batch = DrawList::Batch;

/// Items with the same state can share a draw call.
auto StateOf(const Batch& item) {
    // The order leads, so that sorting by state respects it. Addresses are compared as integers
    // because `<` between unrelated pointers has no specified result.
    return std::tuple(item.material->order, reinterpret_cast<uintptr_t>(item.material),
                      reinterpret_cast<uintptr_t>(item.mesh), item.isMirrored, item.isBlended);
}

// Within one state the nearest item comes first, and the batch that it opens takes over its depth,
// by which `NearestFirst` then sorts.
bool ByState(const Batch& a, const Batch& b) {
    return std::tuple(StateOf(a), a.depth) < std::tuple(StateOf(b), b.depth);
}

bool NearestFirst(const Batch& a, const Batch& b) {
    return std::tie(a.material->order, a.depth) < std::tie(b.material->order, b.depth);
}

// At equal depth `first` keeps quad groups, or meshes, in the order of adding, which the sort
// alone does not preserve.
bool FarthestFirst(const Batch& a, const Batch& b) {
    return std::tie(a.material->order, b.depth, a.first) < std::tie(b.material->order, a.depth, b.first);
}

}  // namespace

void DrawList::Begin(const View& view) {
    _view = view;
    _items.clear();
    _instances.clear();
    _quadVertices.clear();
    _batches.clear();
    _opaqueCount = 0;
    _sortedInstances.clear();
    _quadIndices.clear();
}

void DrawList::AddScene(int layerMask) {
    for (const Renderer* renderer : RenderScene::Get().Renderers()) {
        if ((layerMask >> renderer->Owner().Layer() & 1) && renderer->Tint().a > 0) renderer->Submit(*this);
    }
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const MeshInstance& instance,
                       Vec3 center) {
    // The sign tells whether the transform mirrors the mesh, which reverses the winding of its
    // triangles. Zero means that it is squashed flat.
    const float volume = glm::determinant(glm::mat3(instance.toWorldRows));
    if (volume == 0) return;
    const bool isBlended = material.blend != BlendMode::Opaque || instance.tint.a < 1;
    _items.push_back({&material, &mesh, isBlended, volume < 0, _view.DepthOf(center), _instances.size(), 1});
    _instances.push_back(instance);
}

void DrawList::BeginQuads(const Material& material, Vec3 center) {
    const bool isBlended = material.blend != BlendMode::Opaque;
    _items.push_back({&material, nullptr, isBlended, false, _view.DepthOf(center), _quadVertices.size(), 0});
}

void DrawList::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color) {
    const float radius = glm::length(halfRight + halfUp);
    if (color.a <= 0 || radius <= 0 || !_view.Sees(center, radius)) return;
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 corner = center + halfRight * (uv.x * 2 - 1) - halfUp * (uv.y * 2 - 1);
        _quadVertices.push_back({corner, -_view.forward, 1, uv, color});
    }
    // Counts towards the newest item, so `BeginQuads` must come first, with no `AddMesh` in
    // between.
    _items.back().count += 4;
}

void DrawList::End() {
    // A depth that is no number compares false with everything, which would break the ordering
    // that the sorts rely on.
    std::erase_if(_items, [](const Batch& item) { return item.count == 0 || std::isnan(item.depth); });
    const auto blended = std::ranges::partition(_items, std::logical_not(), &Batch::isBlended);
    const std::ranges::subrange opaque(_items.begin(), blended.begin());

    std::ranges::sort(opaque, ByState);
    for (const Batch& item : opaque) Append(item);
    // Moving whole batches is harmless, as each keeps its own range in the sorted instances or
    // indices.
    std::ranges::sort(_batches, NearestFirst);
    _opaqueCount = _batches.size();

    std::ranges::sort(blended, FarthestFirst);
    // `isBlended` is part of the state, so the first of these cannot join the last opaque batch
    // and `_opaqueCount` stays right.
    for (const Batch& item : blended) Append(item);
}

void DrawList::Append(const Batch& item) {
    // Only neighbours merge: blended items with states A, B, A make three batches, because joining
    // the two A's would break the order by depth.
    if (_batches.empty() || StateOf(_batches.back()) != StateOf(item)) {
        Batch& batch = _batches.emplace_back(item);
        batch.first = item.mesh ? _sortedInstances.size() : _quadIndices.size();
        batch.count = 0;
    }
    if (item.mesh) {
        _sortedInstances.push_back(_instances[item.first]);
        ++_batches.back().count;
        return;
    }
    for (size_t quad = item.first; quad < item.first + item.count; quad += 4) {
        // Two triangles share the diagonal from corner 0 to 2; a quad whose vertices start at 4
        // gives 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _quadIndices.push_back(static_cast<uint32_t>(quad + corner));
        _batches.back().count += 6;
    }
}

}  // namespace engine
