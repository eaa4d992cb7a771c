/*
 * Supplies screens to the UI manager, from a cache of closed ones when it can and from a prefab
 * when it can't. A request picks the layer, takes or creates the screen, prefetches its visible
 * pictures and puts it on top. A release lets go of the pictures' device copies and moves the
 * screen to the cache layer, where a later request finds it.
 */
#include "game/ui/creation/ui_creator.h"

#include <algorithm>
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "game/ui/creation/ui_config.h"
#include "game/ui/creation/ui_hierarchy.h"

namespace game::ui {

using namespace engine;

using zelkan::ui::UIBase;

namespace {

// The last child counts as the topmost screen; an empty layer starts from 0, so its first screen
// stands at -1 and the next at -2.
float TopZ(const GameObject& layer) {
    return layer.ChildCount() == 0 ? 0 : layer.Children().back()->LocalPosition().z;
}

template <class Action>
void ForEachImage(const UIBase& ui, bool includeHidden, Action action) {
    for (const Image* image : ui.Owner().GetComponentsInChildren<Image>(includeHidden)) {
        if (image->Sprite()) action(*image);
    }
}

}  // namespace

UICreator::UICreator(zelkan::asset::AssetLoader assetLoader, size_t capacity)
    : _assetLoader(std::move(assetLoader)) {
    // Room set aside in advance, not a limit: both containers can still grow.
    _uiCacheList.reserve(capacity);
    _uiTypeMap.reserve(capacity);
}

UIBase& UICreator::GetUIInstance(const std::type_info& type, std::string_view assetPath) {
    GameObject& parent = UIHierarchy::Instance().GetUIParent(UIConfig::GetUILayer(type));
    // Read before the screen joins the layer, or it could measure itself as the last child.
    const float z = TopZ(parent) - Z_AXIS_DELTA;

    const auto mapped = _uiTypeMap.find(std::string(assetPath));
    // A path seen before is looked up by the class its prefab held, which may derive from the one
    // asked for. An empty path is never recorded, so it falls back to the type itself.
    UIBase* ui = TakeCached(mapped == _uiTypeMap.end() ? type : *mapped->second);
    if (ui) {
        ui->Owner().SetParent(&parent, false);
    } else {
        ui = &Create(type, parent, assetPath);
        if (!assetPath.empty()) _uiTypeMap.emplace(assetPath, &typeid(*ui));
    }
    // The pictures in view decode side by side, also those that another screen let go of.
    ForEachImage(*ui, false, [](const Image& image) { image.PrefetchSprite(); });
    ui->Owner().SetAsLastSibling();
    ui->Owner().SetLocalPosition({0, 0, z});
    return *ui;
}

void UICreator::ReleaseUIInstance(UIBase& ui) {
    // A closed screen keeps its pictures' files, and the device only the pictures that others still draw.
    ForEachImage(ui, true, [](const Image& image) { image.Sprite()->LetGoOfDeviceCopy(); });
    ui.Owner().SetParent(&UIHierarchy::Instance().CacheLayer(), false);
    _uiCacheList.emplace_back(ui);
}

UIBase& UICreator::Create(const std::type_info& type, GameObject& parent, std::string_view assetPath) {
    const std::string_view path = assetPath.empty() ? UIConfig::GetUIAssetPath(type) : assetPath;
    UIBase* ui = Instantiate(_assetLoader.LoadAsset<Prefab>(path), &parent).GetComponent<UIBase>();
    // A template of the caller's choice may hold a derived class, which the manager checks.
    if (!ui || (assetPath.empty() && typeid(*ui) != type))
        throw std::runtime_error("ui create error, missing component " + TypeName(type));
    return *ui;
}

UIBase* UICreator::TakeCached(const std::type_info& type) {
    const auto found =
        std::ranges::find_if(_uiCacheList, [&](const UIBase* ui) { return ui && typeid(*ui) == type; });
    if (found == _uiCacheList.end()) return nullptr;
    UIBase* ui = *found;
    // Out of the cache while in use, so that the same screen is not handed out twice.
    _uiCacheList.erase(found);
    return ui;
}

}  // namespace game::ui
