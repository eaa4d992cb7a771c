/*
 * Takes a picture from PNG bytes to premultiplied pixels and mipmaps, and on to the graphics
 * device, after which the bytes alone remain here. Prefetch, or the first call that needs pixels,
 * starts a task on another thread; FinishDecoding waits for it and moves its result into the
 * mutable fields, so const methods may block and change them. A picture made from a bitmap, or
 * written to, has no PNG bytes and therefore keeps its pixels. A coverage texture holds one byte a
 * pixel and is never decoded.
 */
#include "engine/render/texture.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <new>
#include <semaphore>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

REGISTER_ASSET(Texture);
REGISTER_ASSET_FORMAT(Texture, ".png");

namespace {

/// Pictures that decode whole only on the way to their smaller levels.
constexpr int MAX_WHOLE_DECODES = 4;

/// The sides of a mipmap level, as the device reckons them.
Vec2Int LevelSize(Vec2Int size, int level) {
    // A long picture runs out of one side first: 8 by 2 at level 2 would be 2 by 0, and is 2 by 1.
    return glm::max(Vec2Int(size.x >> level, size.y >> level), 1);
}

int LevelCount(Vec2Int size) {
    // The bits of the longer side: 256 by 100 has 9 levels, 5 by 3 has 3 (5, 2 and 1 wide).
    return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

/// Of the mipmap levels from `first` on: by default, those below the largest.
size_t PixelsOfLevels(Vec2Int size, int first = 1) {
    // A picture of 4 by 4 gives 4 + 1 = 5 from level 1, and 21 from level 0.
    size_t count = 0;
    for (int level = first; level < LevelCount(size); ++level) {
        const Vec2Int side = LevelSize(size, level);
        count += size_t(side.x) * side.y;
    }
    return count;
}

/// Calls `visit(level, side, pixels)` for each level below the largest from `first` on, with its part of
/// `levels`, in which those levels lie one after another, the largest first.
template <class Pixels, class Visit>
void ForEachSmallerLevel(Vec2Int size, std::span<Pixels> levels, Visit&& visit, int first = 1) {
    for (int level = first; level < LevelCount(size); ++level) {
        const Vec2Int side = LevelSize(size, level);
        const std::span<Pixels> pixels = levels.first(size_t(side.x) * side.y);
        levels = levels.subspan(pixels.size());
        visit(level, side, pixels);
    }
}

/// Each level from the one above it: every pixel the mean of the two by two beneath it, as a device makes
/// them. An odd last row or column of the level above is left out.
void MakeMipmaps(std::span<const Pixel> largest, Vec2Int size, std::span<Pixel> levels) {
    std::span<const Pixel> above = largest;
    Vec2Int aboveSize = size;
    ForEachSmallerLevel(size, levels, [&](int, Vec2Int side, std::span<Pixel> pixels) {
        for (int y = 0; y < side.y; ++y) {
            for (int x = 0; x < side.x; ++x) {
                // Once a side is down to one pixel there is no second row or column, so the only
                // one counts twice: 4 by 1 becomes 2 by 1.
                const int left = std::min(2 * x, aboveSize.x - 1),
                          right = std::min(2 * x + 1, aboveSize.x - 1);
                const int top = std::min(2 * y, aboveSize.y - 1),
                          bottom = std::min(2 * y + 1, aboveSize.y - 1);
                const auto at = [&](int px, int py) { return above[size_t(py) * aboveSize.x + px]; };
                const Pixel a = at(left, top), b = at(right, top), c = at(left, bottom),
                            d = at(right, bottom);
                const auto mean = [](int p, int q, int r, int s) {
                    // Adding 2 rounds to the nearest: 0, 0, 1 and 1 give 1.
                    return static_cast<uint8_t>((p + q + r + s + 2) / 4);
                };
                pixels[size_t(y) * side.x + x] = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g),
                                                  mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
            }
        }
        above = pixels;
        aboveSize = side;
    });
}

/// Pixels in pages of their own, which go back to the system as they go: a picture decoded whole only on the
/// way to its smaller levels, which would otherwise stay in the heap of the thread that decoded it.
class ScratchPixels {
public:
    // mmap refuses a length of zero, so an empty count still maps one pixel's bytes while the span
    // stays empty.
    explicit ScratchPixels(size_t count) : _bytes(std::max<size_t>(count, 1) * sizeof(Pixel)) {
        void* pages = mmap(nullptr, _bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        _pixels = {static_cast<Pixel*>(pages), count};
    }
    ScratchPixels(const ScratchPixels&) = delete;
    ScratchPixels& operator=(const ScratchPixels&) = delete;
    ~ScratchPixels() { munmap(_pixels.data(), _bytes); }

    std::span<Pixel> Pixels() const { return _pixels; }

private:
    size_t _bytes;
    std::span<Pixel> _pixels;
};

/// Premultiplied white of some opacity, clear included.
bool IsWhitePixel(Pixel premultiplied) {
    return premultiplied.r == premultiplied.a && premultiplied.g == premultiplied.a &&
           premultiplied.b == premultiplied.a;
}

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest, and white comes out exactly equal to its alpha, as
    // IsWhitePixel needs: (255 * 100 + 127) / 255 is 100.
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Bitmap PaintSpot(const AnimationCurve& falloff) {
    constexpr int SIDE = 128;
    // The centre falls between pixels 63 and 64, at 63.5. The corners lie about 1.41 away, beyond
    // the rim, and stay clear.
    constexpr float CENTER = (SIDE - 1) / 2.0f;
    Bitmap picture{Vec2Int(SIDE)};
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const float distance = glm::length(Vec2(x, y) - CENTER) / CENTER;
            picture.At(x, y) = Pixel::From(WHITE.WithAlpha(distance < 1 ? falloff.Evaluate(distance) : 0));
        }
    }
    return picture;
}

}  // namespace

Texture::Texture() : Texture(Bitmap({1, 1}, Pixel::From(WHITE))) {}

Texture::Texture(Bitmap picture, bool hasMipmaps) : _hasMipmaps(hasMipmaps) {
    Assign(std::move(picture));
}

std::shared_ptr<Texture> Texture::Decode(std::string bytes) {
    auto texture = std::make_shared<Texture>();
    texture->_size = Bitmap::PngSize(bytes);
    // The default constructor left one white pixel here. It has to go, because IsUndecoded takes
    // any pixels as a finished decode.
    texture->_pixels = {};
    texture->_png = std::move(bytes);
    return texture;
}

void Texture::StartDecoding(int firstLevel) const {
    firstLevel = _hasMipmaps ? std::clamp(firstLevel, 0, Levels() - 1) : 0;
    // The pixels come from this thread's heap, which they go back to, so that no other keeps them.
    if (firstLevel == 0) {
        const size_t mipmapPixels = _hasMipmaps ? PixelsOfLevels(_size) : 0;
        // The task reads _png through a view, so _png must not change until the result is taken.
        // Should the texture go first, _decoding is destroyed before _png, and its destructor
        // waits for the task.
        _decoding = std::async(std::launch::async, [png = std::string_view(_png), picture = Bitmap(_size),
                                                    mipmaps = std::vector<Pixel>(mipmapPixels)]() mutable {
            Bitmap::FromPng(png, picture);
            const Vec2Int size = picture.size;
            // Premultiplying comes before the mipmaps, so that the colour of clear pixels does not
            // bleed into the means.
            Decoded decoded = Prepare(std::move(picture));
            MakeMipmaps(decoded.pixels, size, mipmaps);
            decoded.mipmaps = std::move(mipmaps);
            return decoded;
        });
        return;
    }
    // Only the levels that it keeps come from this heap. The whole picture lasts as long as its decoding, and
    // so few decode whole at once that a screen's pictures are never all whole together.
    _decoding = std::async(
        std::launch::async, [png = std::string_view(_png), size = _size, firstLevel,
                             kept = std::vector<Pixel>(PixelsOfLevels(_size, firstLevel))]() mutable {
            // One semaphore for the tasks of every texture: a fifth whole decode waits here until
            // one of the four ends.
            static std::counting_semaphore<> wholeDecodes(MAX_WHOLE_DECODES);
            wholeDecodes.acquire();
            // Gives the place back even when decoding throws. It is declared before the scratch
            // pixels and so destroyed after them: their pages are gone before the next decode
            // begins.
            const std::unique_ptr<std::counting_semaphore<>, void (*)(std::counting_semaphore<>*)> release(
                &wholeDecodes, [](std::counting_semaphore<>* decodes) { decodes->release(); });
            // Every smaller level is needed here, even those not kept, as each is made from the
            // one above.
            const ScratchPixels whole(size_t(size.x) * size.y), mipmaps(PixelsOfLevels(size));
            Bitmap::FromPng(png, size, whole.Pixels());
            Decoded decoded = Premultiply(whole.Pixels());
            MakeMipmaps(whole.Pixels(), size, mipmaps.Pixels());
            // The kept levels are the tail. For 8 by 8 from level 2 on, the smaller levels hold 16
            // + 4 + 1 pixels, and the last 5 are copied.
            std::ranges::copy(mipmaps.Pixels().last(kept.size()), kept.begin());
            decoded.mipmaps = std::move(kept);
            decoded.firstLevel = firstLevel;
            return decoded;
        });
}

// Needs _png, and waits for the result. Afterwards the pixels and the levels from 1 on are here.
void Texture::DecodeWhole() const {
    _pixels = {};
    _mipmaps = {};
    _firstDecodedLevel = 0;
    StartDecoding();
    FinishDecoding();
}

std::shared_ptr<Texture> Texture::Spot(const AnimationCurve& falloff) {
    return std::make_shared<Texture>(PaintSpot(falloff));
}

std::shared_ptr<Texture> Texture::Coverage(Vec2Int size) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("a texture needs a pixel");
    auto texture = std::make_shared<Texture>();
    texture->_size = size;
    texture->_hasMipmaps = false;
    texture->_isOpaque = false;
    // These flags hold for good, since WriteCoverage changes nothing but opacities and Write
    // refuses a coverage texture.
    texture->_isWhite = true;
    texture->_isCoverage = true;
    texture->_pixels.clear();
    texture->_coverage.assign(size_t(size.x) * size.y, 0);
    return texture;
}

void Texture::Load(const Value& description, LoadContext& context) {
    AnimationCurve falloff({{0, 1}, {1, 0}});
    Fields fields;
    fields("falloff", falloff);
    fields.Load(description, context, "type");
    Assign(PaintSpot(falloff));
}

Texture::Decoded Texture::Prepare(Bitmap picture) {
    Decoded decoded = Premultiply(picture.pixels);
    decoded.pixels = std::move(picture.pixels);
    return decoded;
}

Texture::Decoded Texture::Premultiply(std::span<Pixel> pixels) {
    // Both start true and can only fall. Whiteness is judged after the multiplication, which
    // IsWhitePixel expects; a pixel of alpha 255 would not change and is left as it is.
    Decoded decoded{.isOpaque = true, .isWhite = true};
    for (Pixel& pixel : pixels) {
        if (pixel.a != 255) {
            pixel = Premultiplied(pixel);
            decoded.isOpaque = false;
        }
        decoded.isWhite &= IsWhitePixel(pixel);
    }
    return decoded;
}

void Texture::Assign(Bitmap picture) {
    if (picture.size.x < 1 || picture.size.y < 1) throw std::invalid_argument("a texture needs a pixel");
    // Read before the picture is moved from on the next line.
    _size = picture.size;
    Decoded decoded = Prepare(std::move(picture));
    _isOpaque = decoded.isOpaque;
    _isWhite = decoded.isWhite;
    _pixels = std::move(decoded.pixels);
}

int Texture::Levels() const {
    return _hasMipmaps ? LevelCount(_size) : 1;
}

Vec2Int Texture::LevelSize(int level) const {
    return engine::LevelSize(_size, level);
}

size_t Texture::PixelsFromLevel(int first) const {
    // Without mipmaps there is just level 0, so any other first level counts nothing.
    return _hasMipmaps ? PixelsOfLevels(_size, first) : size_t(first == 0) * _size.x * _size.y;
}

bool Texture::IsOpaque() const {
    // Until the decode is done the flag still describes the single pixel of the default
    // constructor.
    FinishDecoding();
    return _isOpaque;
}

bool Texture::IsWhite() const {
    FinishDecoding();
    return _isWhite;
}

bool Texture::IsClear(Vec2Int topLeft, Vec2Int bottomRight) const {
    const Vec2Int min = glm::max(topLeft, 0), max = glm::min(bottomRight, _size);
    // The rectangle is clipped first, so an area wholly outside the picture counts as clear. The
    // answer is stored as true and the scan below lowers it in place; Write and WriteCoverage
    // empty the map, or old answers would outlive the pixels.
    const auto [answer, isNew] = _isClear.try_emplace({min.x, min.y, max.x, max.y}, true);
    if (!isNew) return answer->second;
    // Pixels that the device has already are only looked at here, and let go of again.
    FinishDecoding();
    const bool isRestored = !_isCoverage && _pixels.empty();
    if (isRestored) RestorePixels();
    const auto alphaAt = [&](int x, int y) {
        const size_t i = size_t(y) * _size.x + x;
        return _isCoverage ? _coverage[i] : _pixels[i].a;
    };
    for (int y = min.y; answer->second && y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) answer->second &= alphaAt(x, y) == 0;
    }
    // Assigning a new vector frees the memory, where clear would keep the capacity.
    if (isRestored) _pixels = std::vector<Pixel>();
    return answer->second;
}

void Texture::Write(Vec2Int topLeft, const Bitmap& patch) {
    // Checked before anything changes, so a patch that does not fit leaves the texture as it was.
    const Vec2Int end = EndOfPatch(topLeft, patch.size);
    if (_isCoverage) throw std::logic_error("a coverage texture takes only coverage");

    // Has to come before _png is dropped, since the pixels may have to be decoded from it once
    // more.
    RestorePixels();
    _png = {};
    _mipmaps = {};  // The device makes them anew from the pixels.
    _firstDecodedLevel = 0;
    NoteDeviceCopyDrawn();  // Nothing could bring it back.
    _isClear.clear();
    for (int y = 0; y < patch.size.y; ++y) {
        for (int x = 0; x < patch.size.x; ++x) {
            const Pixel pixel = Premultiplied(patch.At(x, y));
            _pixels[size_t(topLeft.y + y) * _size.x + topLeft.x + x] = pixel;
            // The flags only fall here: painting over the last see-through pixel does not make the
            // texture opaque again.
            _isOpaque &= pixel.a == 255;
            _isWhite &= IsWhitePixel(pixel);
        }
    }
    NoteChangedRows(topLeft.y, end.y);
}

void Texture::WriteCoverage(Vec2Int topLeft, Vec2Int size, std::span<const uint8_t> coverage) {
    if (coverage.size() < size_t(std::max(size.x, 0)) * std::max(size.y, 0))
        throw std::out_of_range("the coverage is short of its size");
    // Other textures take the opacities as the alpha of straight white, which Write premultiplies.
    if (!_isCoverage) {
        Bitmap patch(size, Pixel::From(WHITE));
        for (size_t i = 0; i < patch.pixels.size(); ++i) patch.pixels[i].a = coverage[i];
        Write(topLeft, patch);
        return;
    }
    const Vec2Int end = EndOfPatch(topLeft, size);
    _isClear.clear();
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&coverage[size_t(y) * size.x], size.x,
                    &_coverage[size_t(topLeft.y + y) * _size.x + topLeft.x]);
    }
    NoteChangedRows(topLeft.y, end.y);
}

Vec2Int Texture::EndOfPatch(Vec2Int topLeft, Vec2Int size) const {
    const Vec2Int end = topLeft + size;
    // An end equal to the size still fits, as it is the first row or column past the patch.
    if (topLeft.x < 0 || topLeft.y < 0 || end.x > _size.x || end.y > _size.y)
        throw std::out_of_range("the patch does not fit in the texture");
    return end;
}

void Texture::NoteChangedRows(int from, int to) {
    // One range covers all pending writes: rows 2 to 5 and then 10 to 12 give 2 to 12. With
    // nothing pending both ends are 0, and the smaller of the two would wrongly start at row 0.
    _changedFrom = _changedFrom < _changedTo ? std::min(_changedFrom, from) : from;
    _changedTo = std::max(_changedTo, to);
}

Bitmap Texture::ToBitmap() const {
    Bitmap picture(_size);
    if (_isCoverage) {
        std::ranges::transform(_coverage, picture.pixels.begin(), [](uint8_t alpha) {
            return alpha > 0 ? Pixel{255, 255, 255, alpha} : Pixel{0, 0, 0, 0};
        });
        return picture;
    }
    RestorePixels();
    std::ranges::transform(_pixels, picture.pixels.begin(), [](Pixel pixel) {
        const auto restored = [&](int channel) {
            // Some precision is lost: 128 at alpha 100 was stored as 50 and comes back as 127. A
            // clear pixel has no colour left to restore, and would divide by zero.
            return static_cast<uint8_t>(pixel.a > 0 ? std::min(channel * 255 / pixel.a, 255) : 0);
        };
        return Pixel{restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
    });
    return picture;
}

int Texture::FirstLevelToUpload(int finestDrawn) const {
    FinishDecoding();
    if (_png.empty() || _mipmaps.empty()) return 0;
    // Decoded from level 2 and now drawn at 1, the picture is decoded whole and the answer is 1;
    // drawn at 4, it stays as it is and the answer is 4.
    if (finestDrawn < _firstDecodedLevel) DecodeWhole();
    return std::clamp(finestDrawn, _firstDecodedLevel, Levels() - 1);
}

void Texture::Upload(bool everything, const std::function<void(Rows)>& receive, int firstLevel) const {
    const int from = everything ? 0 : _changedFrom;
    const int to = everything ? _size.y : _changedTo;
    _changedFrom = _changedTo = 0;
    if (from >= to) return;

    if (_isCoverage) {
        receive({from, to - from, &_coverage[size_t(from) * _size.x]});
        return;
    }
    FinishDecoding();
    // Changed rows belong to level 0, and without mipmaps here there is no smaller level to start
    // from.
    if (!everything || _mipmaps.empty()) firstLevel = 0;
    if (firstLevel < _firstDecodedLevel) DecodeWhole();
    if (firstLevel == 0) RestorePixels();
    if (everything) _deviceCopy = DeviceCopy::Kept;
    // The data lasts only for the call: the opacities are local, and the pixels may be freed at
    // the end of Upload. The receiver must copy or use it before returning.
    const auto send = [&](std::span<const Pixel> rows, int first, int count, int level) {
        if (_isWhite) {
            std::vector<uint8_t> opacities(rows.size());
            std::ranges::transform(rows, opacities.begin(), &Pixel::a);
            receive({first, count, opacities.data(), level});
        } else {
            receive({first, count, rows.data(), level});
        }
    };
    if (firstLevel == 0)
        send(std::span(_pixels).subspan(size_t(from) * _size.x, size_t(to - from) * _size.x), from, to - from,
             0);
    if (everything && !_mipmaps.empty()) {
        // The walk must begin at the level that _mipmaps begins with, or the spans would be cut at
        // the wrong places; levels finer than firstLevel are passed over on the way.
        ForEachSmallerLevel(
            _size, std::span<const Pixel>(_mipmaps),
            [&](int level, Vec2Int side, std::span<const Pixel> pixels) {
                if (level >= firstLevel) send(pixels, 0, side.y, level);
            },
            std::max(_firstDecodedLevel, 1));
    }
    _mipmaps = std::vector<Pixel>();
    _firstDecodedLevel = 0;
    // Without the PNG bytes these pixels are the only copy on this side, so they stay.
    if (!_png.empty()) _pixels = std::vector<Pixel>();
}

void Texture::LetGoOfDeviceCopy() const {
    if (!_png.empty() && _deviceCopy == DeviceCopy::Kept) _deviceCopy = DeviceCopy::Unwanted;
}

void Texture::Prefetch(int finestLevel) const {
    NoteDeviceCopyDrawn();  // It is to be shown, so a copy that was let go of is wanted again.
    // A valid future means that a decode is already under way, even if it was asked for another
    // level.
    if (!_decoding.valid() && IsUndecoded()) StartDecoding(finestLevel);
}

bool Texture::IsUndecoded() const {
    // The mipmaps are looked at too, because a decode from a smaller level on leaves the pixels
    // empty.
    return _pixels.empty() && _mipmaps.empty() && !_png.empty() && _deviceCopy == DeviceCopy::Missing;
}

void Texture::NoteDeviceCopyDrawn() const {
    if (_deviceCopy == DeviceCopy::Unwanted) _deviceCopy = DeviceCopy::Kept;
}

void Texture::FinishDecoding() const {
    if (!_decoding.valid()) {
        if (!IsUndecoded()) return;
        StartDecoding();
    }
    try {
        // Waits for the task and rethrows what it threw. It also leaves the future invalid, so the
        // next call does not take the result twice.
        Decoded decoded = _decoding.get();
        _isOpaque = decoded.isOpaque;
        _isWhite = decoded.isWhite;
        _pixels = std::move(decoded.pixels);
        _mipmaps = std::move(decoded.mipmaps);
        _firstDecodedLevel = decoded.firstLevel;
    } catch (const DataError& error) {
        // Its chunks were whole, so only a forged file gets here.
        Log::Error("cannot decode a picture: {}", error.what());
        _isOpaque = false;
        _isWhite = true;
        // The picture becomes clear at its known size, which counts as white. With _png emptied,
        // the broken bytes are not decoded again and Upload keeps these pixels.
        _pixels.assign(size_t(_size.x) * _size.y, Pixel());
        _mipmaps = {};
        _firstDecodedLevel = 0;
        _png = {};
    }
}

void Texture::RestorePixels() const {
    FinishDecoding();
    // Decodes on the calling thread, when the device has taken the pixels or just smaller levels
    // were kept. The flags are known by then, so only the pixels are used.
    if (_pixels.empty()) _pixels = Prepare(Bitmap::FromPng(_png)).pixels;
}

}  // namespace engine
