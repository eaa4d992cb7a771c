#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

enum class LanguageType {
    Def = -1,
    English,
    Russian,
    Vietnamese,
    Indonesian,
    Portuguese,
    Spanish,
    Japanese,
    Korean,
    German,
    Italian,
    French,
    Turkish,
    Arabic,
};

/// Odds and ends that belong to no one service.
struct Utilitys {
    static LanguageType CurrentLanguage();
    static void SetCurrentLanguage(LanguageType language);
    /// Whether the device speaks Russian.
    static bool IsRu();

    /// Shows each character of `text` as the label's inline sprite of that name.
    static void SetSpriteStr(engine::Text& label, std::string_view text);

    /// From "rrggbbaa". Raises std::invalid_argument for anything else.
    static engine::Color HexToColor(std::string_view hex);

    /// Parks the object far above its parent, out of sight.
    static void Hide01(engine::GameObject& object);
    /// Brings it back down to its parent's height.
    static void Show01(engine::GameObject& object);

    /// Makes the object "Load", which carries the scene switch.
    static void Init();
};

}  // namespace game
