#pragma once

#include "engine/core/curve.h"
#include "engine/render/overlay.h"
#include "engine/render/view.h"

namespace engine {

/// Fills the list's viewport with level bands, one between each two keys of a gradient over the degrees above
/// the horizon.
void PaintSky(OverlayList& list, const Gradient& sky, const View& view);

}  // namespace engine
