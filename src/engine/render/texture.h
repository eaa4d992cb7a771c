#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/curve.h"
#include "engine/core/object.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A picture to draw with; it is also the sprite. Texture coordinates run from (0, 0) at the top left to
/// (1, 1) at the bottom right. It reaches the graphics device when it is first drawn.
class Texture : public Asset, public Object {
public:
    /// Whole rows on their way to the graphics device: premultiplied pixels, or the opacities alone of a
    /// white texture.
    struct Rows {
        int first;
        int count;
        const void* data;
        int level = 0;  ///< Of the mipmaps: see `LevelSize`.
    };

    /// One white pixel.
    Texture();
    /// Mipmaps keep a picture smooth when it is drawn small; a glyph atlas wants none.
    explicit Texture(Bitmap picture, bool hasMipmaps = true);

    /// Reads a PNG file. Raises DataError for one that is not whole. Its pixels are decoded on another
    /// thread once `Prefetch` asks for them, so that the pictures of a screen decode side by side, and are
    /// waited for when they are first needed. A picture that is never shown is never decoded.
    static std::shared_ptr<Texture> Decode(std::string bytes);
    /// A white spot whose opacity follows `falloff` from the centre (0) to the rim (1).
    static std::shared_ptr<Texture> Spot(const AnimationCurve& falloff);
    /// White, clear at first, and with no mipmaps: a glyph atlas. It keeps one byte a pixel where others keep
    /// four, and takes only `WriteCoverage`.
    static std::shared_ptr<Texture> Coverage(Vec2Int size);

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2Int Size() const { return _size; }
    bool HasMipmaps() const { return _hasMipmaps; }
    /// The mipmap levels that the graphics device keeps: one for a texture without mipmaps.
    int Levels() const;
    /// The sides of a mipmap level, whose sides halve from one level to the next, down to one pixel.
    Vec2Int LevelSize(int level) const;
    /// Of the levels that the device keeps, from `first` on.
    size_t PixelsFromLevel(int first) const;
    bool IsCoverage() const { return _isCoverage; }
    /// Every pixel is white of some opacity, as in a coverage texture or an icon that is tinted where it is
    /// drawn, so the graphics device keeps one byte a pixel of it.
    bool IsWhite() const;
    /// No pixel lets anything through, so drawing it needs no blending.
    bool IsOpaque() const;
    /// Nothing shows from `topLeft` up to but not including `bottomRight`. Asking the same again costs
    /// nothing.
    bool IsClear(Vec2Int topLeft, Vec2Int bottomRight) const;

    /// Replaces the pixels from `topLeft` on. Raises std::out_of_range for a patch that does not fit, and
    /// std::logic_error on a coverage texture.
    void Write(Vec2Int topLeft, const Bitmap& patch);
    /// The same with white of the given opacities, `size.x` to a row: a glyph.
    void WriteCoverage(Vec2Int topLeft, Vec2Int size, std::span<const uint8_t> coverage);

    /// A copy of the picture, with straight alpha again.
    Bitmap ToBitmap() const;

    /// For the graphics device: hands over every row, or only those written since the last call; the
    /// opacities alone of a white texture. Of every row, it can leave out the mipmap levels finer than
    /// `firstLevel`, which `FirstLevelToUpload` gives.
    void Upload(bool everything, const std::function<void(Rows)>& receive, int firstLevel = 0) const;
    /// The first mipmap level that a new device copy needs. A picture that was decoded with its mipmaps can
    /// go without the levels finer than the finest that it is drawn with, `finestDrawn`, and comes back
    /// whole once it is drawn larger; the others need every level.
    int FirstLevelToUpload(int finestDrawn) const;

    /// Asks the graphics device to let go of its copy of a picture read from a file, which then takes only
    /// the file's bytes until it is drawn again. A picture that is still drawn in the frame after keeps it.
    void LetGoOfDeviceCopy() const;
    /// Starts decoding, on another thread, a picture read from a file that is about to be shown, unless its
    /// pixels are here or on the device already; a device copy that was let go of is kept after all. When it
    /// is to be drawn with no mipmap level finer than `finestLevel`, the decoder keeps only the levels from
    /// there on; drawn larger all the same, it is decoded again, whole.
    void Prefetch(int finestLevel = 0) const;
    /// For the graphics device. A wanted copy is one that was drawn since it was let go of.
    bool IsDeviceCopyWanted() const { return _deviceCopy != DeviceCopy::Unwanted; }
    void NoteDeviceCopyDrawn() const;
    void NoteDeviceCopyGone() const { _deviceCopy = DeviceCopy::Missing; }

    /// In content: `{falloff: curve}`, as for `Spot`.
    void Load(const Value& description, LoadContext& context) override;

private:
    /// The pixels as they come from the decoder, premultiplied.
    struct Decoded {
        std::vector<Pixel> pixels;   ///< None when it starts at a smaller level.
        std::vector<Pixel> mipmaps;  ///< The smaller levels, the largest first, for a picture that has them.
        int firstLevel = 0;          ///< Of the levels that it holds.
        bool isOpaque = false;
        bool isWhite = false;
    };

    enum class DeviceCopy { Missing, Kept, Unwanted };

    static Decoded Prepare(Bitmap picture);
    /// In place, and says what they are like.
    static Decoded Premultiply(std::span<Pixel> pixels);
    /// Only the file's bytes are here, and the device has no copy.
    bool IsUndecoded() const;
    void StartDecoding(int firstLevel = 0) const;
    /// Drops what was decoded from a smaller level on, and decodes the whole picture.
    void DecodeWhole() const;

    void Assign(Bitmap picture);
    /// Takes the pixels of a decode that is under way.
    void FinishDecoding() const;
    void RestorePixels() const;
    /// Where a patch of `size` at `topLeft` ends; raises std::out_of_range when it does not fit.
    Vec2Int EndOfPatch(Vec2Int topLeft, Vec2Int size) const;
    void NoteChangedRows(int from, int to);

    Vec2Int _size;
    bool _hasMipmaps = true;
    mutable bool _isOpaque = false;
    mutable bool _isWhite = false;
    bool _isCoverage = false;
    mutable std::string _png;  ///< While this is kept, the pixels can be let go of once the device has them.
    mutable std::future<Decoded> _decoding;  ///< Of `_png`, which it outlives by none.
    mutable std::vector<Pixel> _pixels;
    /// Made beside the pixels by the thread that decodes them, which spares the device making them; they go
    /// with the first upload.
    mutable std::vector<Pixel> _mipmaps;
    mutable int _firstDecodedLevel = 0;  ///< Of `_mipmaps`, when `_pixels` were left out.
    std::vector<uint8_t> _coverage;      ///< In the place of the pixels, in a coverage texture.
    mutable int _changedFrom = 0, _changedTo = 0;
    mutable DeviceCopy _deviceCopy = DeviceCopy::Missing;
    mutable std::map<std::array<int, 4>, bool> _isClear;
};

}  // namespace engine
