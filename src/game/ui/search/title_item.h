#pragma once

#include <string_view>
#include "engine/ui/text.h"

namespace game::ui {

/// A heading among the rows of the search.
class TitleItem : public engine::UIComponent {
public:
    void Init(std::string_view titleName) { _textTitleName->SetText(titleName); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Text> _textTitleName;
};

}  // namespace game::ui
