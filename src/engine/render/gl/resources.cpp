#include "engine/render/gl/resources.h"

#include <GLES3/gl3.h>

namespace engine::gl {

void UseMeshVertices() {
    Attribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 4, sizeof(MeshVertex), offsetof(MeshVertex, normal));  // With the glow.
    Attribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Attribute(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

void Resources::Bind(const Texture& texture, bool repeats, int finestDrawn) {
    auto entry = _textures.find(&texture);
    const bool isWhite = texture.IsWhite();
    // A picture painted in colour where it was white needs all four channels again, and one drawn larger
    // than its copy allows needs its finer levels: the new copy takes all of them, lest a picture that keeps
    // growing come back again and again.
    const bool isDrawnLarger = entry != _textures.end() && entry->second.firstLevel > finestDrawn;
    if (entry != _textures.end() && (entry->second.isWhite != isWhite || isDrawnLarger)) {
        Forget(entry->second);
        _textures.erase(entry);
        entry = _textures.end();
        if (isDrawnLarger) texture.NoteDeviceCopyGone();
    }
    const bool isNew = entry == _textures.end();
    if (isNew) entry = _textures.emplace(&texture, Entry<Handle>{texture, Handle(Kind::Texture)}).first;
    Entry<Handle>& copy = entry->second;
    texture.NoteDeviceCopyDrawn();
    copy.isLetGo = false;
    copy.isWhite = isWhite;
    _device.BindTexture(copy.copy, texture.HasMipmaps() ? Filter::Mipmaps : Filter::Linear, repeats);

    if (isNew) {
        copy.firstLevel = isDrawnLarger ? 0 : texture.FirstLevelToUpload(finestDrawn);
        const Vec2Int size = texture.LevelSize(copy.firstLevel);
        glTexStorage2D(GL_TEXTURE_2D, texture.Levels() - copy.firstLevel, isWhite ? GL_R8 : GL_RGBA8, size.x,
                       size.y);
        copy.bytes = texture.PixelsFromLevel(copy.firstLevel) * (isWhite ? 1 : 4);
        _textureBytes += copy.bytes;
        if (isWhite) {
            // Premultiplied white of that opacity.
            for (const GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    bool hasSent = false, hasSentMipmaps = false;
    texture.Upload(
        isNew,
        [&](Texture::Rows rows) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, isWhite ? 1 : 4);
            glTexSubImage2D(GL_TEXTURE_2D, rows.level - copy.firstLevel, 0, rows.first,
                            texture.LevelSize(rows.level).x, rows.count, isWhite ? GL_RED : GL_RGBA,
                            GL_UNSIGNED_BYTE, rows.data);
            hasSent = true;
            hasSentMipmaps |= rows.level > copy.firstLevel;
        },
        copy.firstLevel);
    // A decoded picture brings its own mipmaps; for the others, which change, the device makes them.
    if (hasSent && texture.HasMipmaps() && !hasSentMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

bool Resources::HasEveryLevel(const Texture& texture) const {
    const auto entry = _textures.find(&texture);
    return entry != _textures.end() && entry->second.firstLevel == 0;
}

bool Resources::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(&mesh);
    const VertexArray& copy = entry->second.copy;
    copy.Bind();
    if (!isNew) return false;
    entry->second.asset = mesh;
    copy.Fill<MeshVertex>(mesh.GetGeometry().vertices, mesh.GetGeometry().indices, false);
    UseMeshVertices();
    mesh.NoteUploaded();
    return true;
}

void Resources::Sweep(bool isFrame) {
    const auto isOrphan = [](const auto& entry) { return !entry.second.asset; };
    std::erase_if(_meshes, isOrphan);
    // A copy that is not wanted goes after a frame that did not draw it.
    std::erase_if(_textures, [&](const auto& entry) {
        if (!isOrphan(entry)) {
            const Texture& texture = *entry.first;
            if (!isFrame || texture.IsDeviceCopyWanted() || !std::exchange(entry.second.isLetGo, true))
                return false;
            texture.NoteDeviceCopyGone();
        }
        Forget(entry.second);
        return true;
    });
}

}  // namespace engine::gl
