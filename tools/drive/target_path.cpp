/*
 * Walks a path from a screen, one step at a time. FindTarget keeps the current place, which is a
 * component or a game object, and cuts the next step off the front of the path. The step leads
 * through a stored field if one has that name, and otherwise to a visible object found by
 * searching downwards. A step that cannot be followed throws, so the result is a reference and
 * never null.
 */
#include "drive/target_path.h"

#include "drive/drive_error.h"
#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "zelkan/util/parse.h"

namespace drive {

using namespace engine;

namespace {

// The views point into the caller's path. MusicItem["Ode"][1] gives all three parts: the second of
// the items that show "Ode".
struct Step {
    std::string_view name;
    std::optional<size_t> index;
    std::optional<std::string_view> text;
};

/// Takes what stands between `open` and `close` off the front of the path, if it begins so.
std::optional<std::string_view> TakeEnclosed(std::string_view& path, std::string_view open,
                                             std::string_view close) {
    // A missing opening is no error and leaves the path as it was; a missing close is one.
    if (!path.starts_with(open)) return std::nullopt;
    const size_t end = path.find(close, open.size());
    if (end == std::string_view::npos) throw DriveError("{} lacks its {}", path, close);
    const std::string_view inside = path.substr(open.size(), end - open.size());
    path.remove_prefix(end + close.size());
    return inside;
}

Step TakeStep(std::string_view& path) {
    Step step{.name = path.substr(0, path.find_first_of(".["))};
    if (step.name.empty()) throw DriveError("expected a name at {}", path);
    path.remove_prefix(step.name.size());

    // The quoted form must be tried first. It begins with "[" too, and would otherwise be taken
    // for an index and refused.
    step.text = TakeEnclosed(path, "[\"", "\"]");
    if (const auto index = TakeEnclosed(path, "[", "]")) {
        step.index = zelkan::util::TryParseNumber<size_t>(*index);
        if (!step.index) throw DriveError("{} is no index", *index);
    }
    if (path.starts_with('.')) path.remove_prefix(1);
    return step;
}

GameObject& ObjectOf(Object& place) {
    auto* component = dynamic_cast<Component*>(&place);
    return component ? component->Owner() : dynamic_cast<GameObject&>(place);
}

/// A component's own fields come before those of its neighbours.
std::optional<Field> FindField(Object& place, std::string_view name) {
    if (auto* component = dynamic_cast<Component*>(&place)) {
        const Fields fields = Fields::Of(*component);
        // The field is copied out, as `fields` ends with this block.
        if (const Field* field = fields.Find(name)) return *field;
    }
    for (const auto& neighbour : ObjectOf(place).Components()) {
        const Fields fields = Fields::Of(*neighbour);
        if (const Field* field = fields.Find(name)) return *field;
    }
    return std::nullopt;
}

Object& Follow(const Field& field, const Step& step) {
    const std::optional<Field> entry = step.index ? field.Element(*step.index) : field;
    // Without an index the entry is the field itself, so this throws only when there is an index
    // to name.
    if (!entry) throw DriveError("{} has no entry {}", step.name, *step.index);
    if (!entry->Target()) throw DriveError("{} refers to no object", step.name);
    return *entry->Target();
}

// A component wins over the object's own name, and is returned itself, so that the next step looks
// at its fields first.
Object* Match(GameObject& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (TypeName(typeid(*component)) == name) return component.get();
    }
    return object.Name() == name ? &object : nullptr;
}

void CollectVisible(GameObject& object, std::string_view name, std::vector<Object*>& found) {
    // An inactive object hides its whole branch. One that is merely not visible is left out, but
    // its children are still searched.
    if (!object.IsActiveSelf()) return;
    if (Object* match = Match(object, name); match && ui_query::IsVisible(object)) found.push_back(match);
    for (const auto& child : object.Children()) CollectVisible(*child, name, found);
}

bool Shows(const GameObject& object, std::string_view part) {
    return std::ranges::any_of(VisibleTexts(object), [part](const std::string& text) {
        return text.find(part) != std::string::npos;
    });
}

Object& Search(GameObject& root, const Step& step) {
    std::vector<Object*> found;
    CollectVisible(root, step.name, found);
    if (found.empty()) throw DriveError("{} has no field or visible object {}", root.Name(), step.name);

    if (step.text) std::erase_if(found, [&](Object* match) { return !Shows(ObjectOf(*match), *step.text); });
    // The list was not empty before the filter, so getting here means that the step has a text.
    if (found.empty()) throw DriveError("no visible {} shows \"{}\"", step.name, *step.text);

    // A scrolling list reuses its rows, so their order as children says nothing.
    std::ranges::stable_sort(found, {}, [](Object* match) {
        // Greater y comes first, then smaller x. Rounding keeps a row together: centres (300,
        // 500.2) and (100, 499.8) both get y 500, so the one at x 100 leads.
        const Vec2 centre = glm::round(ui_query::ScreenCenter(ObjectOf(*match)));
        return std::pair(-centre.y, centre.x);
    });
    const size_t index = step.index.value_or(0);
    if (index >= found.size()) throw DriveError("only {} of {} are visible", found.size(), step.name);
    return *found[index];
}

}  // namespace

GameObject& FindTarget(Component& screen, std::string_view path) {
    Object* place = &screen;
    // An empty path gives the screen's own object.
    while (!path.empty()) {
        const Step step = TakeStep(path);
        // A quoted text applies to visible objects alone, so such a step skips the fields even if
        // one has its name.
        const std::optional<Field> field = step.text ? std::nullopt : FindField(*place, step.name);
        place = field ? &Follow(*field, step) : &Search(ObjectOf(*place), step);
    }
    return ObjectOf(*place);
}

std::vector<std::string> VisibleTexts(const GameObject& object) {
    std::vector<std::string> texts;
    for (const Text* label : object.GetComponentsInChildren<Text>()) {
        if (label->IsEnabled() && ui_query::IsVisible(label->Owner())) texts.push_back(label->GetText());
    }
    return texts;
}

}  // namespace drive
