#pragma once

namespace engine {
class Random;
}

namespace drive {

class Driver;

/// One tap, double tap or drag, mostly on something clickable, and a short pause after it. Now and then it is
/// keys and text, a finger or two, or the wheel instead; and now and then the window loses the focus, is
/// minimised or resized, or a frame stalls, first, at times in the middle of a run played well.
void MakeRandomGesture(Driver& driver, engine::Random& dice);

}  // namespace drive
