/*
 * Small helpers for language, label text, colours and object positions. The current language and
 * the text buffer share one State that the World holds; the other helpers keep nothing here
 * between calls.
 */
#include "game/core/utilitys.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "engine/host/application.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "zelkan/util/switch_scene_utility.h"

namespace game {

using namespace engine;

namespace {

constexpr float OUT_OF_SIGHT = 10000;

struct State {
    LanguageType currentLanguage = LanguageType::English;
    std::string sb;  ///< Keeps its room from one combo to the next.
};

}  // namespace

LanguageType Utilitys::CurrentLanguage() {
    return World::Get<State>().currentLanguage;
}

void Utilitys::SetCurrentLanguage(LanguageType language) {
    World::Get<State>().currentLanguage = language;
}

bool Utilitys::IsRu() {
    return Application::Device().language == "ru";
}

void Utilitys::SetSpriteStr(Text& label, std::string_view text) {
    std::string& tags = World::Get<State>().sb;
    tags.clear();
    for (auto next = text.begin(); next != text.end();) {
        const auto character = next;
        // Steps over one whole code point, which may be several bytes, so "x2" gives two sprites,
        // "x" and "2". Malformed UTF-8 raises an exception here, before the label is changed.
        utf8::next(next, text.end());
        fmt::format_to(std::back_inserter(tags), "<sprite name=\"{0}\">", std::string_view(character, next));
    }
    label.SetText(tags);
}

Color Utilitys::HexToColor(std::string_view hex) {
    // The length is checked without the "#" that Parse gets: "ff0000ff" passes, while "ff0000" and
    // "#ff0000ff" are refused.
    const auto color = hex.size() == 8 ? Color::Parse("#" + std::string(hex)) : std::nullopt;
    if (!color) throw std::invalid_argument(std::string(hex) + " is not eight hexadecimal digits");
    return *color;
}

void Utilitys::Hide01(GameObject& object) {
    // Replaces the whole local position, while Show01 sets only the height.
    object.SetLocalPosition(UP * OUT_OF_SIGHT);
}

void Utilitys::Show01(GameObject& object) {
    object.SetLocalPositionY(0);
}

void Utilitys::Init() {
    GameObject::Create("Load").AddComponent<zelkan::util::SwitchSceneUtility>();
}

}  // namespace game
