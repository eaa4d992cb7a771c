/*
 * Registers the heading component and binds its text reference under a field name.
 */
#include "game/ui/search/title_item.h"

#include "engine/core/fields.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(TitleItem);

void TitleItem::Describe(Fields& fields) {
    fields("_textTitleName", _textTitleName);
}

}  // namespace game::ui
