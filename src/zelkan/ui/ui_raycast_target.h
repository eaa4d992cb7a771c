#pragma once

#include "engine/ui/graphic.h"

namespace zelkan::ui {

/// A graphic that draws nothing, and only catches the pointer over its rectangle.
class UIRaycastTarget : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace zelkan::ui
