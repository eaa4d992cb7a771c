#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

namespace engine {

/// What a field needs to follow the references in its description.
struct LoadContext {
    using Accepts = bool (*)(Object&);

    AssetSource& assets;
    /// The scene object that a reference names, or the first of its components that `accepts`; null when it
    /// has none. Not set outside templates.
    std::function<Object*(std::string_view reference, Accepts accepts)> findObject;
};

/// From the objects and components being instantiated to their copies.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// How a field of type T is read from content. Specialise it, with `static void Load(T&, const Value&,
/// LoadContext&)`, for a type with a notation of its own. A type that holds Refs also needs `Copy`.
template <class T>
struct Codec;

/// One declared field of one object.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& field) : _name(name), _address(&field), _type(&TYPE<T>) {}

    std::string_view Name() const { return _name; }

    /// The field itself when it is a T, or else null.
    template <class T>
    T* As() const {
        return *_type->id == typeid(T) ? static_cast<T*>(_address) : nullptr;
    }

    /// What a Ref field refers to; null for any other field.
    Object* Target() const { return _type->target(_address); }
    /// An entry of a list field.
    std::optional<Field> Element(size_t index) const { return _type->element(_address, index); }

    void Load(const Value& value, LoadContext& context) const { _type->load(_address, value, context); }
    void CopyFrom(const Field& other, const CopyMap& copies) const {
        _type->copy(_address, other._address, copies);
    }

private:
    struct Type {
        const std::type_info* id;
        void (*load)(void*, const Value&, LoadContext&);
        void (*copy)(void*, void*, const CopyMap&);
        Object* (*target)(void*);
        std::optional<Field> (*element)(void*, size_t);
    };

    template <class T>
    static const Type TYPE;

    std::string_view _name;
    void* _address;
    const Type* _type;
};

/// The stored fields of a component, an asset or a plain record, which declares them once:
///
///     void Spinner::Describe(Fields& fields) {
///         fields("_speed", _speed);
///         fields("_target", _target);
///     }
///
/// Loading, instantiation, animation and the content check all work from that. A field may be a number, a
/// flag, a text, an `enum class`, a vector, a Color, a `Ref` to an object or component of the same template,
/// a `shared_ptr` to an asset, a record with a `Describe` of its own, or a list, text-keyed map or optional
/// of those.
class Fields {
public:
    template <class T>
    static Fields Of(T& object) {
        Fields fields;
        object.Describe(fields);
        return fields;
    }

    template <class T>
    void operator()(std::string_view name, T& field) {
        _fields.emplace_back(name, field);
    }

    std::span<const Field> All() const { return _fields; }
    const Field* Find(std::string_view name) const;

    /// Sets the fields that the map names and leaves the others. An unknown name is a DataError.
    void Load(const Value& map, LoadContext& context, std::string_view ignoredKey = {}) const;
    /// Takes the values of another object of the same class.
    void CopyFrom(const Fields& other, const CopyMap& copies) const;

private:
    std::vector<Field> _fields;
};

}  // namespace engine

#include "engine/core/codecs.h"
