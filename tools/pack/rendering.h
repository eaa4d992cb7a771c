#pragma once

#include <string>

#include "pack/cache.h"
#include "pack/mastering.h"

/// The slow conversions, which other programs do and the cache remembers.
namespace tools::pack {

/// SVG to PNG, at the picture's own size.
std::string RenderPicture(const std::string& svg, const Cache& cache);

/// ABC to Ogg Vorbis. A comment line such as `% length: 2.0` cuts or pads the sound to that many seconds.
std::string RenderScore(const std::string& score, Loudness loudness, const Cache& cache);

}  // namespace tools::pack
