#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {

/// A set of objects that are loaded and unloaded together.
class Scene : public Object {
public:
    explicit Scene(std::string name) : _root(std::move(name)) {
        _root._scene = this;
        _root._isActiveInHierarchy = true;
    }

    const std::string& Name() const { return _root.Name(); }

    /// The hidden object whose children are the scene's top objects. Search through it; never move it.
    GameObject& Root() { return _root; }

    /// Whether the program began with this scene.
    bool IsStartScene() const { return _isStartScene; }

private:
    friend class SceneManager;

    GameObject _root;
    bool _isStartScene = false;
    bool _isUnloading = false;
};

}  // namespace engine
