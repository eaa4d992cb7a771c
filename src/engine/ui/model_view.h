#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Shows the 3D objects below it in its rectangle, in its turn among the other graphics. They are in world
/// units about this object's origin, and are moved to the UI layer so that no camera draws them as well.
class ModelView : public Graphic {
public:
    ModelView() { SetRaycastTarget(false); }

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { HideFromCameras(); }
    void OnChildrenChanged() override { HideFromCameras(); }

private:
    void HideFromCameras() const;

    Vec3 _focus;
    float _viewHeight = 2;
    float _pitch = 0;
};

}  // namespace engine
