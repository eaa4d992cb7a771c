#include "engine/render/mesh.h"

#include <unordered_map>

#include "engine/render/shapes/mesh_part.h"

namespace engine {

REGISTER_ASSET(Mesh);

namespace {

/// Shares the vertices that are alike, and drops those that no triangle uses.
Geometry Welded(const Geometry& geometry) {
    const auto bytesOf = [](const MeshVertex& vertex) {
        return std::string_view(reinterpret_cast<const char*>(&vertex), sizeof vertex);
    };
    Geometry welded;
    std::unordered_map<std::string_view, uint32_t> known;
    for (const uint32_t index : geometry.indices) {
        const MeshVertex& vertex = geometry.vertices[index];
        const auto [entry, isNew] = known.try_emplace(bytesOf(vertex), welded.vertices.size());
        if (isNew) welded.vertices.push_back(vertex);
        welded.indices.push_back(entry->second);
    }
    return welded;
}

}  // namespace

void Mesh::Load(const Value& description, LoadContext& context) {
    shapes::MeshPart root;
    Fields::Of(root).Load(description, context, "type");
    Assign(Welded(root.Build()));
}

void Mesh::Assign(Geometry geometry) {
    _geometry = std::move(geometry);
    _indexCount = _geometry.indices.size();
    _bounds = shapes::BoundsOf(_geometry);
}

void Mesh::KeepGeometry() const {
    if (_isUploaded && !_keepsGeometry)
        throw DataError("the mesh " + Name() +
                        " was drawn before another was made of it, and has let go of it");
    _keepsGeometry = true;
}

void Mesh::NoteUploaded() const {
    _isUploaded = true;
    // A mesh never changes, so the copy on the device is the only one needed.
    if (!_keepsGeometry) _geometry = Geometry();
}

}  // namespace engine
