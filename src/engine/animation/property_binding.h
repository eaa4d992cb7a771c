#pragma once

#include <optional>
#include <variant>

#include "engine/animation/animation_set.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A channel, found on actual objects. Most properties are read and written as up to four numbers.
class PropertyBinding {
public:
    /// Raises DataError when the object, the component or the property is not there.
    PropertyBinding(GameObject& root, const AnimationChannel& channel);

    /// False once its object or component is gone; nothing else may be called then.
    bool IsValid() const {
        return _object && (!_field || _component) && (_kind != Kind::Enabled || _component);
    }
    /// How many numbers the property is made of: none for a text, a picture or the like.
    int AxisCount() const;

    Vec4 Read() const;
    void Write(Vec4 numbers) const;
    /// For a property that is not made of numbers.
    void Load(const Value& value) const;

    /// Raises DataError when the track's keys do not suit the property.
    void Check(const AnimationTrack& track, LoadContext& context) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Numbers, Other };

    void BindComponent(const AnimationChannel& channel);

    Kind _kind = Kind::Other;
    Ref<GameObject> _object;
    Ref<Component> _component;
    std::optional<Field> _field;
    std::variant<bool*, int*, float*, double*, Vec2*, Vec3*, Vec4*, Color*> _numbers;
};

}  // namespace engine
