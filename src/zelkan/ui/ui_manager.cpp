#include "zelkan/ui/ui_manager.h"

#include <cxxabi.h>

namespace zelkan::ui {

using namespace engine;

namespace {

constexpr size_t OPEN_LIST_CAPACITY = 20;

/// The language can ask this only of a class known when compiling; the ABI's type records answer for any.
bool IsOrDerivesFrom(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return IsOrDerivesFrom(*single->__base_type, base);
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!multiple) return false;
    const std::span parents(+multiple->__base_info, multiple->__base_count);
    return std::ranges::any_of(
        parents, [&](const auto& parent) { return IsOrDerivesFrom(*parent.__base_type, base); });
}

}  // namespace

UIManager::UIManager(std::unique_ptr<IUICreator> uiCreatorImpl) : _uiCreatorImpl(std::move(uiCreatorImpl)) {
    if (!_uiCreatorImpl) throw std::invalid_argument("uiCreatorImpl is null");
    _uiOpenList.reserve(OPEN_LIST_CAPACITY);
}

UIBase* UIManager::Find(const std::type_info& type) const {
    for (UIBase* ui : _uiOpenList) {
        if (ui && IsOrDerivesFrom(typeid(*ui), type)) return ui;
    }
    return nullptr;
}

UIBase* UIManager::FindExact(const std::type_info& type) const {
    for (UIBase* ui : _uiOpenList) {
        if (ui && typeid(*ui) == type) return ui;
    }
    return nullptr;
}

void UIManager::Follow(UIBase& ui) {
    ui.onOpen.Add(this, &UIManager::OnUIOpen);
    ui.onClose.Add(this, &UIManager::OnUIClose);
    ui.onOpenComplete.Add(this, &UIManager::OnUIOpenComplete);
    ui.onCloseComplete.Add(this, &UIManager::OnUICloseComplete);
}

void UIManager::ReleaseUIInstance(UIBase& ui) {
    ui.onOpen.Remove(this, &UIManager::OnUIOpen);
    ui.onClose.Remove(this, &UIManager::OnUIClose);
    ui.onOpenComplete.Remove(this, &UIManager::OnUIOpenComplete);
    ui.onCloseComplete.Remove(this, &UIManager::OnUICloseComplete);
    _uiCreatorImpl->ReleaseUIInstance(ui);
}

void UIManager::OnUIOpen(UIBase& ui) {
    // A screen that closed itself in its open hook has had its close event already, and would stay listed.
    if (ui.State() == UIState::Opening) _uiOpenList.emplace_back(ui);
    onUIOpen(ui);
}

void UIManager::OnUIClose(UIBase& ui) {
    std::erase_if(_uiOpenList, [&](UIBase* listed) { return !listed || listed == &ui; });
    onUIClose(ui);
}

void UIManager::OnUIOpenComplete(UIBase& ui) {
    onUIOpenComplete(ui);
}

void UIManager::OnUICloseComplete(UIBase& ui) {
    onUICloseComplete(ui);
    ReleaseUIInstance(ui);
}

}  // namespace zelkan::ui
