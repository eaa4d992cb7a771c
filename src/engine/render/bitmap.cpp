#include "engine/render/bitmap.h"

#include <png.h>

#include <stdexcept>

#include "engine/core/value.h"

namespace engine {

namespace {

constexpr uint32_t LONGEST_SIDE = 8192;

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

}  // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    PngImage image;
    const auto check = [&](int succeeded) {
        if (!succeeded) throw DataError(std::string("not a readable PNG picture: ") + image.message);
    };
    check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    if (std::max(image.width, image.height) > LONGEST_SIDE) throw DataError("the picture is too large");

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Vec2Int(image.width, image.height));
    check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    return bitmap;
}

std::string Bitmap::ToPng() const {
    PngImage image;
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_RGBA;

    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode the picture: ") + image.message);
    bytes.resize(length);
    return bytes;
}

}  // namespace engine
