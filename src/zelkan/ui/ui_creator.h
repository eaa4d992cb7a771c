#pragma once

#include <string_view>
#include <typeinfo>

namespace zelkan::ui {

class UIBase;

/// Makes and owns the screen objects that a UIManager opens.
class IUICreator {
public:
    virtual ~IUICreator() = default;

    /// A closed screen of the class `type`, new or re-used. With an empty path the creator picks the
    /// template.
    virtual UIBase& GetUIInstance(const std::type_info& type, std::string_view assetPath) = 0;

    /// Takes back a screen whose close is complete.
    virtual void ReleaseUIInstance(UIBase& ui) = 0;
};

}  // namespace zelkan::ui
