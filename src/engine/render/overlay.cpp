/*
 * Gathers what a frame's overlays draw into one vertex list, one index list and batches in drawing
 * order. Each addition passes through Begin, which drops what cannot show, stores the vertices and
 * returns the batch to extend. The caller must append its indices at once, because a batch is one
 * unbroken run that ends where the index list ends. Group later reorders those runs into fewer
 * batches, leaving the vertices where they are. An Overlay is listed in the RenderScene while it
 * is enabled.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <limits>

#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

/// Blending costs a software rasteriser less than a batch of its own unless the area is large.
constexpr float LEAST_OPAQUE_AREA = 20000;

/// With the picture's top at `topV` and its bottom at `1 - topV`.
std::array<OverlayVertex, 4> Corners(Rect rect, Color color, float topV) {
    // Bottom left, top left, top right, bottom right: the order round the quad that IndexQuads
    // expects.
    const Vec2 min = rect.Min(), max = rect.Max();
    return {{{min, {0, 1 - topV}, color},
             {{min.x, max.y}, {0, topV}, color},
             {max, {1, topV}, color},
             {{max.x, min.y}, {1, 1 - topV}, color}}};
}

// Shared edges count as enclosed, so a rectangle encloses itself.
bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::min(outer.Min(), inner.Min()) == outer.Min() &&
           glm::max(outer.Max(), inner.Max()) == outer.Max();
}

/// The box round both.
Rect Joined(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

void OverlayList::Reset(Vec2 viewportSize) {
    _viewportSize = viewportSize;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _models.clear();
    _coversTheViewport = false;
}

void OverlayList::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                               std::span<const uint32_t> indices) {
    // Taken before Begin appends the vertices. The caller's indices count from 0, so with 8
    // vertices stored already, index 2 becomes 10.
    const auto first = static_cast<uint32_t>(_vertices.size());
    if (Batch* batch = Begin(style, vertices)) {
        for (const uint32_t index : indices) _indices.push_back(first + index);
        batch->indexCount += indices.size();
    }
}

void OverlayList::AddQuads(const OverlayStyle& style, std::span<const OverlayVertex> vertices) {
    if (Batch* batch = Begin(style, vertices)) IndexQuads(*batch, vertices.size());
}

void OverlayList::AddRect(const OverlayStyle& style, Rect rect, Color color) {
    AddQuads(style, Corners(rect, color, 0));
}

void OverlayList::AddModel(const OverlayModel& model) {
    if (!model.root || model.rect.width < 1 || model.rect.height < 1) return;
    // A picture that the device has drawn has its first row at the bottom.
    const auto corners = Corners(model.rect, model.color, 1);
    // The index is the place that the push below fills. It stays right because a batch with a
    // model is not solid, so Begin does not empty the models here. A model that would not show is
    // not stored.
    if (Batch* batch = Begin({.clip = model.clip}, corners, static_cast<int>(_models.size()))) {
        IndexQuads(*batch, corners.size());
        _models.push_back(model);
    }
}

OverlayList::Batch* OverlayList::Begin(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                                       int model) {
    // Starts inside out so that the first vertex sets both corners. Without vertices mostAlpha
    // stays 0, and the test below returns before it looks at the area.
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    float leastAlpha = 1, mostAlpha = 0;
    for (const OverlayVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        leastAlpha = std::min(leastAlpha, vertex.color.a);
        mostAlpha = std::max(mostAlpha, vertex.color.a);
    }
    const Rect area = Rect::FromCorners(min, max);
    if (mostAlpha <= 0 || !area.Overlaps(Rect::FromCorners({}, _viewportSize))) return nullptr;
    if (style.clip && !area.Overlaps(*style.clip)) return nullptr;

    for (const OverlayVertex& vertex : vertices) {
        const float alpha = Clamp01(vertex.color.a);
        // At alpha 0.5 a red of 1 is stored as 0.5. Alpha is then 0.5 for a blended vertex, or 0
        // for an additive one, which so hides nothing beneath it.
        const Color color = (vertex.color * alpha).WithAlpha(style.isAdditive ? 0 : alpha);
        _vertices.push_back({vertex.position, vertex.uv, Pixel::From(color)});
    }

    const bool isSolid =
        leastAlpha >= 1 && !style.isAdditive && model < 0 && (!style.texture || style.texture->IsOpaque());
    // A solid 200 by 100 rectangle just reaches the limit; a smaller one counts as blended and can
    // join blended neighbours.
    const bool isOpaque = isSolid && area.width * area.height >= LEAST_OPAQUE_AREA;
    // A clip that cuts nothing off is dropped, so that the batch can join unclipped ones.
    const auto clip = style.clip && !Encloses(*style.clip, area) ? style.clip : std::nullopt;
    const Rect viewport = Rect::FromCorners({}, _viewportSize);
    // The area is only a box round the vertices, so the style must promise that the triangles
    // leave no gaps in it.
    if (isSolid && style.fillsItsBox && Encloses(area, viewport) &&
        (!style.clip || Encloses(*style.clip, viewport))) {
        // Whatever came before is hidden; the vertices stay, for they are numbered.
        _batches.clear();
        _models.clear();
        _indices.clear();
        _coversTheViewport = true;
    }
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        // Something unclipped may join a clipped batch when that clip would not cut it. If the
        // first comparison fails while clip is empty, last.clip must hold a value, so reading it
        // is valid.
        const bool clipsAlike = last.clip == clip || (!clip && Encloses(*last.clip, area));
        if (last.texture == style.texture && last.model == model && last.isOpaque == isOpaque && clipsAlike) {
            last.area = Joined(last.area, area);
            return &last;
        }
    }
    // The pointer holds until the next addition, which may move the batches.
    return &_batches.emplace_back(Batch{style.texture, model, clip, isOpaque, _indices.size(), 0, area});
}

void OverlayList::Group() {
    const auto isLike = [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.model == b.model && a.isOpaque == b.isOpaque && a.clip == b.clip;
    };
    _groups.clear();
    _groupOf.clear();
    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        // It must come after every group that holds something that it overlaps.
        size_t earliest = 0;
        for (size_t before = 0; before < i; ++before) {
            if (_batches[before].area.Overlaps(batch.area)) earliest = std::max(earliest, _groupOf[before]);
        }
        // Searches back from the newest group, no further than earliest. Take A, B, C where A and
        // C are alike: if C overlaps neither, it joins A and is drawn before B; if it overlaps B,
        // it starts a third group. Joining the earliest group itself is fine, since indices keep
        // their order within a group.
        size_t group = _groups.size();
        while (group > earliest && !isLike(_groups[group - 1], batch)) --group;
        if (group > earliest) {
            --group;
        } else {
            group = _groups.size();
            _groups.push_back(batch);
            // Cleared because the batch's own count is added below, as for those that join later.
            _groups.back().indexCount = 0;
        }
        Batch& joined = _groups[group];
        joined.indexCount += batch.indexCount;
        joined.area = Joined(joined.area, batch.area);
        _groupOf.push_back(group);
    }

    // Each group's indices in the order in which its batches came.
    size_t first = 0;
    for (Batch& group : _groups) {
        group.firstIndex = first;
        first += group.indexCount;
        // From here the count serves as the write position and grows back to its full value as the
        // batches are copied.
        group.indexCount = 0;
    }
    _groupedIndices.resize(_indices.size());
    for (size_t i = 0; i < _batches.size(); ++i) {
        Batch& group = _groups[_groupOf[i]];
        const auto indices = std::span(_indices).subspan(_batches[i].firstIndex, _batches[i].indexCount);
        std::ranges::copy(indices,
                          _groupedIndices.begin() + std::ptrdiff_t(group.firstIndex + group.indexCount));
        group.indexCount += indices.size();
    }
    // Swapped rather than copied, so both pairs of lists keep their memory for the next frame.
    std::swap(_batches, _groups);
    std::swap(_indices, _groupedIndices);
}

void OverlayList::IndexQuads(Batch& batch, size_t vertexCount) {
    // Covers the vertices that Begin has just stored at the end. Fewer than four left over make no
    // quad.
    for (size_t first = _vertices.size() - vertexCount; first + 4 <= _vertices.size(); first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(static_cast<uint32_t>(first + corner));
        batch.indexCount += 6;
    }
}

void Overlay::OnEnable() {
    RenderScene::Get().overlays.emplace_back(this);
}

void Overlay::OnDisable() {
    std::erase(RenderScene::Get().overlays, this);
}

}  // namespace engine
