#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The layer named "UI". Cameras leave it out unless told otherwise.
inline constexpr int UI_LAYER = 5;

enum class CameraRenderType {
    Base,     ///< Starts a picture.
    Overlay,  ///< Draws over the picture of the base camera in whose stack it is, and otherwise not at all.
};

/// Looks along its object's +z.
class Camera : public Component {
public:
    /// The width over the height of the screen that `fieldOfView` and `orthographicSize` are given for.
    static constexpr float REFERENCE_ASPECT = 9.0f / 16;

    /// The enabled base camera whose picture shows: of the highest `depth`, the last enabled. May be null.
    static Camera* Main();

    CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }
    /// The overlay cameras that draw after this one, in order.
    std::vector<Ref<Camera>>& Stack() { return _stack; }
    const std::vector<Ref<Camera>>& Stack() const { return _stack; }

    /// Vertical, in degrees. A taller screen sees more above and below, and as much to the sides.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// Shows where there is neither an object nor a sky.
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }

    /// One bit for each layer that it draws.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    Mat4 WorldToView() const;
    Mat4 Projection(float aspect) const;
    /// From (0, 0) at the bottom left of the viewport to (1, 1); none for a point behind the camera.
    std::optional<Vec2> WorldToViewportPoint(Vec3 point, float aspect) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> _stack;
    int _depth = 0;
    bool _isOrthographic = false;
    float _fieldOfView = 60;
    float _orthographicSize = 5;  ///< Half the height of the view.
    float _near = 0.3f;
    float _far = 300;
    Color _clearColor = BLACK;
    int _cullingMask = ~(1 << UI_LAYER);
};

}  // namespace engine
