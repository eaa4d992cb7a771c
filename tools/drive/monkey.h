#pragma once

namespace engine {
class Random;
}

namespace drive {

class Driver;

/// One tap, double tap or drag, mostly on something clickable, and a short pause after it.
void MakeRandomGesture(Driver& driver, engine::Random& dice);

}  // namespace drive
