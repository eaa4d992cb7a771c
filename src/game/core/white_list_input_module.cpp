/*
 * Filters pointer hits by a list of object references. Entries whose object is gone stay in the
 * list but no longer restrict anything.
 */
#include "game/core/white_list_input_module.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(WhiteListInputModule);

void WhiteListInputModule::AddToWhiteList(GameObject& object) {
    _whiteListedObjects.emplace_back(object);
}

void WhiteListInputModule::RemoveFromWhiteList(GameObject& object) {
    // Erases the first match only, and does nothing for an object that is not listed.
    const auto found = std::ranges::find(_whiteListedObjects, &object, &Ref<GameObject>::Get);
    if (found != _whiteListedObjects.end()) _whiteListedObjects.erase(found);
}

void WhiteListInputModule::AddToWhiteListWithChildren(GameObject& object) {
    AddToWhiteList(object);
    // Walks the children of this moment; one attached later is not listed.
    for (const auto& child : object.Children()) AddToWhiteListWithChildren(*child);
}

void WhiteListInputModule::RemoveFromWhiteListWithChildren(GameObject& object) {
    RemoveFromWhiteList(object);
    for (const auto& child : object.Children()) RemoveFromWhiteListWithChildren(*child);
}

bool WhiteListInputModule::AcceptsHit(GameObject* hit) const {
    // An object that has been destroyed can no longer be taken off the list, so it does not count.
    const bool isRestricted = std::ranges::any_of(_whiteListedObjects, &Ref<GameObject>::Get);
    // Only the exact object counts: with just a button listed, a hit on its child is refused.
    return !hit || !isRestricted || std::ranges::count(_whiteListedObjects, hit, &Ref<GameObject>::Get) > 0;
}

}  // namespace game
