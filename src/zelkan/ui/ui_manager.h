#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "zelkan/ui/ui_base.h"
#include "zelkan/ui/ui_creator.h"

namespace zelkan::ui {

/// A screen that declares its open arguments as a record; see UIBase.
template <class T>
concept ScreenWithParams = std::derived_from<T, UIBase> && requires {
    typename T::Params;
};

/// The register of open screens. It takes each screen from the creator, lists it from the beginning of its
/// open to the beginning of its close, and hands it back when the close is complete.
class UIManager : public engine::Object {
public:
    UIBase::ScreenEvent onUIOpen;
    UIBase::ScreenEvent onUIClose;
    UIBase::ScreenEvent onUIOpenComplete;
    UIBase::ScreenEvent onUICloseComplete;

    explicit UIManager(std::unique_ptr<IUICreator> uiCreatorImpl);

    /// Every call opens a screen of its own, also when a T is open already.
    template <ScreenWithParams T>
    T& Open(typename T::Params params) {
        return OpenWithPath<T>({}, UIArgs(1, std::any(std::move(params))));
    }
    template <std::derived_from<UIBase> T>
    requires(!ScreenWithParams<T>) T& Open(UIArgs args = {}) { return OpenWithPath<T>({}, std::move(args)); }

    /// The same from a template of the caller's choice.
    template <std::derived_from<UIBase> T>
    T& OpenWithPath(std::string_view assetPath, UIArgs args = {}) {
        T& ui = GetUIInstance<T>(assetPath);
        static_cast<UIBase&>(ui).Open(std::move(args));  // A screen's own static `Open` hides this one.
        return ui;
    }

    /// Closes the oldest open screen that is exactly a T, if there is one.
    template <std::derived_from<UIBase> T>
    void Close() {
        if (UIBase* ui = FindExact(typeid(T))) ui->Close();
    }

    /// The oldest open screen that is a T or derives from it; null when there is none.
    template <std::derived_from<UIBase> T>
    T* Find() const {
        for (UIBase* ui : _uiOpenList) {
            if (T* found = dynamic_cast<T*>(ui)) return found;
        }
        return nullptr;
    }
    UIBase* Find(const std::type_info& type) const;
    template <class T>
    bool TryFind(T*& ui) const {
        ui = Find<T>();
        return ui != nullptr;
    }
    template <class T>
    bool Exist() const {
        return Find<T>() != nullptr;
    }

    /// The open screens, oldest first. One whose object was destroyed reads as null.
    std::span<const engine::Ref<UIBase>> OpenScreens() const { return _uiOpenList; }

    /// A closed screen that the manager follows from now on.
    template <std::derived_from<UIBase> T>
    T& GetUIInstance(std::string_view assetPath = {}) {
        T& ui = dynamic_cast<T&>(_uiCreatorImpl->GetUIInstance(typeid(T), assetPath));
        Follow(ui);
        return ui;
    }

    /// Stops following the screen and hands it back to the creator.
    void ReleaseUIInstance(UIBase& ui);

private:
    void Follow(UIBase& ui);
    UIBase* FindExact(const std::type_info& type) const;

    void OnUIOpen(UIBase& ui);
    void OnUIClose(UIBase& ui);
    void OnUIOpenComplete(UIBase& ui);
    void OnUICloseComplete(UIBase& ui);

    std::vector<engine::Ref<UIBase>> _uiOpenList;
    std::unique_ptr<IUICreator> _uiCreatorImpl;
};

}  // namespace zelkan::ui
