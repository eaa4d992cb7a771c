/*
 * Converts between PNG bytes and rows of RGBA pixels through libpng's simplified API. Reading has
 * two stages: the header gives the size, which is checked against a limit, and only then are
 * pixels decoded into memory of exactly that size. Since the stages are separate calls, a caller
 * can allocate the picture in between.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <stdexcept>

#include "engine/core/value.h"

namespace engine {

namespace {

constexpr uint32_t LONGEST_SIDE = 8192;

// libpng hangs its own allocations on the struct, so the destructor frees them on every way out,
// exceptions included, and a copy would free them twice.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

/// Every chunk is there up to the last one; their contents are for the decoder to judge.
bool IsWhole(std::string_view bytes) {
    constexpr size_t SIGNATURE = 8, LENGTH_AND_TYPE = 8, CHECKSUM = 4;
    for (size_t at = SIGNATURE; at + LENGTH_AND_TYPE <= bytes.size();) {
        // A chunk is its length, type, data and checksum: a 13-byte one at offset 8 ends at 8 + 8
        // + 13 + 4 = 33, where the next begins.
        const size_t end = at + LENGTH_AND_TYPE + size_t(BigEndian(bytes, at)) + CHECKSUM;
        if (end > bytes.size()) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at = end;
    }
    return false;
}

/// Reads as far as the pixels.
void BeginReading(PngImage& image, std::string_view bytes) {
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw DataError(std::string("not a readable PNG picture: ") + image.message);
    if (std::max(image.width, image.height) > LONGEST_SIDE) throw DataError("the picture is too large");
}

}  // namespace

// Rounds to the nearest byte, so 0.5 gives 127.5 + 0.5 = 128. A channel that is no number fails
// the comparison and becomes 0.
Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    Bitmap picture(PngSize(bytes));
    FromPng(bytes, picture);
    return picture;
}

void Bitmap::FromPng(std::string_view bytes, Bitmap& picture) {
    FromPng(bytes, picture.size, picture.pixels);
}

void Bitmap::FromPng(std::string_view bytes, Vec2Int size, std::span<Pixel> pixels) {
    PngImage image;
    BeginReading(image, bytes);
    // The decoder is given no buffer length, so this check is what keeps it from writing past the
    // span.
    if (Vec2Int(image.width, image.height) != size || pixels.size() != size_t(size.x) * size.y)
        throw std::invalid_argument("the picture is not the PNG's size");
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw DataError(std::string("not a readable PNG picture: ") + image.message);
}

Vec2Int Bitmap::PngSize(std::string_view bytes) {
    PngImage image;
    BeginReading(image, bytes);
    if (!IsWhole(bytes)) throw DataError("the PNG picture is cut short");
    return Vec2Int(image.width, image.height);
}

std::string Bitmap::ToPng() const {
    PngImage image;
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_RGBA;

    // This is an upper bound for the encoded size; writing replaces `length` with the true one, to
    // which the string is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode the picture: ") + image.message);
    bytes.resize(length);
    return bytes;
}

}  // namespace engine
