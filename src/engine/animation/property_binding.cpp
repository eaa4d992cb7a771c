/*
 * Turns a channel's names into direct access to one property of a live object. The constructor
 * finds the object and then one of its own properties or, through BindComponent, something on a
 * component; _kind records which, and the other methods branch on it. Numeric properties travel as
 * a Vec4 through ToNumbers and FromNumbers, so a caller can blend flags, counts, vectors and
 * colours in the same way. Other fields take a whole written value through Load.
 */
#include "engine/animation/property_binding.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

// Counts the floats that fit in a vector, so a Vec3 gives 3. Arithmetic types are singled out
// because a double would count as two floats and a bool as none.
template <class T>
constexpr int AXES = std::is_arithmetic_v<T> ? 1 : sizeof(T) / sizeof(float);

template <class T>
Vec4 ToNumbers(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return Vec4(static_cast<float>(value));
    } else if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        Vec4 numbers;
        for (int axis = 0; axis < AXES<T>; ++axis) numbers[axis] = value[axis];
        return numbers;
    }
}

template <class T>
T FromNumbers(Vec4 numbers) {
    if constexpr (std::same_as<T, bool>) {
        // A blend can land between off and on; from one half upwards it counts as on.
        return numbers.x >= 0.5f;
    } else if constexpr (std::same_as<T, int>) {
        // Rounds instead of cutting off, so a blend that ends at 2.9999 gives 3.
        return static_cast<int>(std::lround(numbers.x));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return numbers.x;
    } else if constexpr (std::same_as<T, Color>) {
        return {numbers.r, numbers.g, numbers.b, numbers.a};
    } else {
        return T(numbers);
    }
}

/// Whether that changed it.
template <class T>
bool Assign(T& field, Vec4 numbers) {
    // Converting before comparing means that an int field at 2 which is given 2.3 counts as
    // unchanged.
    const T value = FromNumbers<T>(numbers);
    return std::exchange(field, value) != value;
}

/// Points `address` at the field, when it has one of those types.
template <class... Types>
bool TakeAddress(const Field& field, std::variant<Types*...>& address) {
    // Stops at the first type that fits. The comma expression makes the assignment count as true;
    // if no type fits, `address` keeps what it had.
    return ((field.As<Types>() && (address = field.As<Types>(), true)) || ...);
}

}  // namespace

PropertyBinding::PropertyBinding(GameObject& root, const AnimationChannel& channel)
    : _object(channel.path == "." ? &root : root.Find(channel.path)) {
    if (!_object) throw DataError("there is no such object");
    if (!channel.component.empty()) {
        BindComponent(channel);
        return;
    }
    static constexpr std::pair<std::string_view, Kind> PROPERTIES[]{{"position", Kind::Position},
                                                                    {"rotation", Kind::Rotation},
                                                                    {"scale", Kind::Scale},
                                                                    {"active", Kind::Active}};
    for (const auto& [name, kind] : PROPERTIES) {
        if (name == channel.property) _kind = kind;
    }
    // An object's own properties are a fixed list, so Other means that no name matched. For a
    // component's field, Other is a valid outcome.
    if (_kind == Kind::Other) throw DataError("unknown property");
}

void PropertyBinding::BindComponent(const AnimationChannel& channel) {
    for (const auto& component : _object->Components()) {
        const Component& candidate = *component;
        // Keeps the first match, so of two components of the same type only the first can be
        // bound.
        if (!_component && TypeName(typeid(candidate)) == channel.component) _component = component.get();
    }
    if (!_component) throw DataError("the object has no " + channel.component);
    // Tested before the fields, so a field with this name is not reached. _field stays empty here,
    // which is why IsValid asks about Kind::Enabled separately.
    if (channel.property == "enabled") {
        _kind = Kind::Enabled;
        return;
    }
    const Fields fields = Fields::Of(*_component);
    const Field* field = fields.Find(channel.property);
    if (!field) throw DataError(channel.component + " has no such field");
    _field = *field;
    // Otherwise _kind stays Other, and the field is set through Load.
    if (TakeAddress(*field, _numbers)) _kind = Kind::Numbers;
}

int PropertyBinding::AxisCount() const {
    switch (_kind) {
        case Kind::Other: return 0;
        case Kind::Active:
        case Kind::Enabled: return 1;
        // Only the pointer's type matters here; the field itself is not read.
        case Kind::Numbers: return std::visit([]<class T>(T*) { return AXES<T>; }, _numbers);
        default: return 3;
    }
}

Vec4 PropertyBinding::Read() const {
    switch (_kind) {
        case Kind::Position: return ToNumbers(_object->LocalPosition());
        case Kind::Rotation: return ToNumbers(_object->LocalEulerAngles());
        case Kind::Scale: return ToNumbers(_object->LocalScale());
        case Kind::Active: return ToNumbers(_object->IsActiveSelf());
        case Kind::Enabled: return ToNumbers(_component->IsEnabled());
        case Kind::Numbers: return std::visit([](auto* field) { return ToNumbers(*field); }, _numbers);
        default: return {};
    }
}

void PropertyBinding::Write(Vec4 numbers) const {
    switch (_kind) {
        case Kind::Position: return _object->SetLocalPosition(numbers);
        case Kind::Rotation: return _object->SetLocalEulerAngles(numbers);
        case Kind::Scale: return _object->SetLocalScale(Vec3(numbers));
        case Kind::Active: return _object->SetActive(FromNumbers<bool>(numbers));
        case Kind::Enabled: return _component->SetEnabled(FromNumbers<bool>(numbers));
        case Kind::Numbers:
            // Tells the component only when the stored value really changed, so holding a pose
            // does not notify it again and again.
            if (std::visit([&](auto* field) { return Assign(*field, numbers); }, _numbers))
                _component->OnFieldsChanged();
            return;
        case Kind::Other: return;
    }
}

// Needs a binding to a component's field, since _field is empty for the other kinds. Unlike Write
// it notifies the component on each call, so Puppet compares keys before calling it.
void PropertyBinding::Load(const Value& value) const {
    LoadContext context{World::Assets()};
    _field->Load(value, context);
    _component->OnFieldsChanged();
}

void PropertyBinding::Check(const AnimationTrack& track, LoadContext& context) const {
    // Axes count from 0: a Vec3 takes 0 to 2, and a property of Kind::Other takes none.
    if (track.axis && *track.axis >= AxisCount()) throw DataError("it has no such axis");
    const int wanted = track.axis ? 1 : AxisCount();
    for (const AnimationTrack::Key& key : track.keys) {
        const Value& value = key.written;
        if (_kind == Kind::Other) {
            if (value.IsString() && value.AsString().starts_with('$'))
                ReadAssetReference(value, context, typeid(Asset));
            continue;
        }
        // A list counts by its length and a text as four numbers. A single number counts as
        // however many are wanted, so a plain 1 suits all three axes of a scale.
        const int given = value.IsList()     ? static_cast<int>(value.AsList().size())
                          : value.IsString() ? 4
                                             : wanted;
        // Goes by the count alone, so three numbers pass for a Vec4 as well as for a Color.
        const bool isColorWithoutAlpha = given == 3 && wanted == 4;
        if (!key.numbers || (given != wanted && !isColorWithoutAlpha))
            throw DataError(value.ToJson() + " does not suit it");
    }
}

}  // namespace engine
