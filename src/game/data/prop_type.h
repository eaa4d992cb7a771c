#pragma once

namespace game::data {

/// A currency.
enum class PropType { Coin, Star };

}  // namespace game::data
