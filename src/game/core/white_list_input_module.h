#pragma once

#include <vector>

#include "engine/ui/input_module.h"

namespace game {

/// The standard input module, which while its list is not empty ignores a pointer over any other object.
class WhiteListInputModule : public engine::StandaloneInputModule {
public:
    /// An object that is added twice must be removed twice.
    void AddToWhiteList(engine::GameObject& object);
    void RemoveFromWhiteList(engine::GameObject& object);

    /// The same for the object and everything below it.
    void AddToWhiteListWithChildren(engine::GameObject& object);
    void RemoveFromWhiteListWithChildren(engine::GameObject& object);

protected:
    bool AcceptsHit(engine::GameObject* hit) const override;

private:
    std::vector<engine::Ref<engine::GameObject>> _whiteListedObjects;
};

}  // namespace game
