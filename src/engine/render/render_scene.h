#pragma once

#include <span>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Camera;
class Environment;
class Overlay;
class Renderer;

/// Every enabled component that has a part in the picture. They enter and leave by themselves.
class RenderScene {
public:
    static RenderScene& Get();

    /// In no particular order.
    std::span<Renderer* const> Renderers() const { return _renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    // In the order in which they were enabled.
    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<Ref<Overlay>> overlays;

private:
    std::vector<Renderer*> _renderers;
};

}  // namespace engine
