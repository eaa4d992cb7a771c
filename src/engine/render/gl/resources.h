#pragma once

#include <unordered_map>

#include "engine/render/gl/device.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// Describes MeshVertex to the bound vertex array, at the shader inputs 0 to 3.
void UseMeshVertices();

/// The device's copies of textures and meshes. Each is made when it is first drawn and lasts as long as its
/// asset, so an asset never touches the device and may end on any thread, with or without a context.
class Resources {
public:
    explicit Resources(Device& device) : _device(device) {}

    /// A texture is drawn with none of its mipmap levels finer than `finestDrawn`, which the device's copy
    /// can then go without; see `Texture::FirstLevelToUpload`.
    void Bind(const Texture& texture, bool repeats = false, int finestDrawn = 0);
    /// The device has a copy of the texture with every mipmap level.
    bool HasEveryLevel(const Texture& texture) const;
    /// True when the mesh's vertex array is new, and waits for the inputs that are not the mesh's.
    bool Bind(const Mesh& mesh);

    /// Frees the copies of assets that are gone, and those let go of that the last frame did not draw. Call
    /// it once before each frame: a new asset may have taken an address.
    void Sweep() { Sweep(true); }
    /// Frees only the copies of assets that are gone, for drawing between frames, which must not count as
    /// a frame that passed a copy by.
    void SweepGone() { Sweep(false); }
    /// What the copies of textures take on the device.
    size_t TextureBytes() const { return _textureBytes; }

private:
    template <class Copy>
    struct Entry {
        Ref<const Object> asset;
        Copy copy;
        mutable bool isLetGo = false;  ///< Is to go at the next sweep, unless it is drawn first.
        bool isWhite = false;          ///< Of a texture: it keeps one byte a pixel.
        int firstLevel = 0;            ///< Of a texture: the finest mipmap level that it has.
        size_t bytes = 0;
    };

    void Sweep(bool isFrame);
    void Forget(const Entry<Handle>& texture) { _textureBytes -= texture.bytes; }

    Device& _device;
    std::unordered_map<const Texture*, Entry<Handle>> _textures;
    std::unordered_map<const Mesh*, Entry<VertexArray>> _meshes;
    size_t _textureBytes = 0;
};

}  // namespace engine::gl
