/*
 * Gives each kind of field a Codec that loads it from a Value and, where plain assignment will not
 * do, copies it. Codecs for containers and records call those of their parts, so nested types work
 * by recursion down to ReadPlain or a reference. Target and Element are optional extras, detected
 * at compile time. Field::TYPE at the end gathers a codec's functions behind void pointers, so
 * that code which does not know the field's type can still use it.
 */
#pragma once

// The second half of fields.h: the notation of each kind of field.

#include "engine/core/fields.h"

namespace engine {

void ReadPlain(bool& field, const Value& value);
void ReadPlain(int& field, const Value& value);
void ReadPlain(float& field, const Value& value);
void ReadPlain(double& field, const Value& value);
void ReadPlain(std::string& field, const Value& value);
void ReadPlain(Vec2& field, const Value& value);
void ReadPlain(Vec3& field, const Value& value);
void ReadPlain(Vec4& field, const Value& value);
void ReadPlain(Vec2Int& field, const Value& value);
void ReadPlain(Rect& field, const Value& value);
void ReadPlain(Color& field, const Value& value);
void ReadPlain(Value& field, const Value& value);
Object* ReadObjectReference(const Value& value, LoadContext& context, const std::type_info& type,
                            LoadContext::Accepts accepts);
std::shared_ptr<Asset> ReadAssetReference(const Value& value, LoadContext& context,
                                          const std::type_info& type);

/// Copies a field, pointing its Refs at the copies of their objects.
template <class T>
void CopyField(T& to, T& from, const CopyMap& copies) {
    // A codec without a Copy falls back on assignment; for an asset pointer that means the copy
    // shares the same asset.
    if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
        Codec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

// Starts from a value-initialised T, so whatever the codec leaves alone is zero or the type's
// default.
template <class T>
T LoadField(const Value& value, LoadContext& context) {
    T field{};
    Codec<T>::Load(field, value, context);
    return field;
}

// Exact matches, without conversions, so a type that merely converts to int or float does not get
// the plain codec.
template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

/// Vectors are lists of numbers, and one number stands for all of them. A Rect is [x, y, width, height]. A
/// Color is "#rrggbb", "#rrggbbaa" or a list of three or four numbers. A Value field takes anything.
template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Vec2Int, Rect, Color, Value> T>
struct Codec<T> {
    static void Load(T& field, const Value& value, LoadContext&) { ReadPlain(field, value); }
};

/// By name or by number; a number must be that of a named value.
template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Load(Enum& field, const Value& value, LoadContext&) {
        std::optional<Enum> named;
        if (!value.IsNumber()) {
            named = ParseEnum<Enum>(value.AsString());
        } else if (const auto number = static_cast<Enum>(value.AsInt()); !EnumName(number).empty()) {
            named = number;
        }
        if (!named)
            throw DataError((value.IsNumber() ? value.ToJson() : value.AsString()) + " is no " +
                            TypeName(typeid(Enum)));
        // Reached only with a named value, so a refused one leaves the field as it was.
        field = *named;
    }
};

// Matches any type that can describe its own fields, which lets records nest without a codec
// written for each.
template <class Record>
requires requires(Record record, Fields fields) {
    record.Describe(fields);
}
struct Codec<Record> {
    static void Load(Record& field, const Value& value, LoadContext& context) {
        Fields::Of(field).Load(value, context);
    }
    static void Copy(Record& to, Record& from, const CopyMap& copies) {
        // Both sides are described afresh, and the two sets of fields are then copied one to the
        // other.
        Fields::Of(to).CopyFrom(Fields::Of(from), copies);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Load(std::vector<T>& field, const Value& value, LoadContext& context) {
        const Value::List& list = value.AsList();
        // Cleared before resizing so that each element starts from its default; resizing alone
        // would let old elements show through wherever the new description leaves something out.
        field.clear();
        field.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            // Puts the index into the error's trail, such as "[2]" for the third element. Elements
            // before the faulty one have been loaded by then.
            DataError::Within("[" + std::to_string(i) + "]",
                              [&] { Codec<T>::Load(field[i], list[i], context); });
        }
    }
    static void Copy(std::vector<T>& to, std::vector<T>& from, const CopyMap& copies) {
        to.resize(from.size());
        // Goes element by element rather than assigning the vector, so that Refs inside the
        // elements are redirected too.
        for (size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], copies);
    }
    static std::optional<Field> Element(std::vector<T>& field, size_t index) {
        // Past the end it gives nothing, so a caller can count up from 0 until it does. The Field
        // is made from the element in place, so do not resize the vector while using it.
        return index < field.size() ? std::optional(Field("", field[index])) : std::nullopt;
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Load(Map& field, const Value& value, LoadContext& context) {
        field.clear();
        for (const auto& entry : value.AsMap()) {
            // Indexing creates the entry before it is loaded. If `Less` treats two keys as equal,
            // the second is loaded into the entry of the first.
            DataError::Within(entry.first,
                              [&] { Codec<T>::Load(field[entry.first], entry.second, context); });
        }
    }
    static void Copy(Map& to, Map& from, const CopyMap& copies) {
        to.clear();
        for (auto& [key, entry] : from) CopyField(to[key], entry, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Load(std::optional<T>& field, const Value& value, LoadContext& context) {
        field.reset();
        // Null means no value. Anything else creates a default T first and loads into it, so a
        // failed load leaves the optional filled.
        if (!value.IsNull()) Codec<T>::Load(field.emplace(), value, context);
    }
    static void Copy(std::optional<T>& to, std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, copies);
    }
};

/// The name of a nearby object; see docs/content.md.
template <class T>
struct Codec<Ref<T>> {
    static void Load(Ref<T>& field, const Value& value, LoadContext& context) {
        // Captures nothing, so it can be passed on as a plain function; it carries T's type test
        // into code that is not a template.
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        field = dynamic_cast<T*>(ReadObjectReference(value, context, typeid(T), accepts));
    }
    static void Copy(Ref<T>& to, Ref<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(from.Get());
        // A Ref to an object that was copied along moves to its copy; one that points elsewhere
        // keeps its target. If A refers to B and both are copied, the new A refers to the new B.
        // The static_cast relies on a copy being of its original's class.
        to = copy == copies.end() ? from.Get() : static_cast<T*>(copy->second);
    }
    static Object* Target(Ref<T>& field) { return field.Get(); }
};

/// "$Folder/Name", or the asset's description written out in place.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& field, const Value& value, LoadContext& context) {
        const auto asset = ReadAssetReference(value, context, typeid(T));
        field = std::dynamic_pointer_cast<T>(asset);
        // Tells a null reference, which is allowed and leaves the field null, from an asset of
        // another class, which the cast turned into null.
        if (asset && !field) throw DataError(value.ToJson() + " is no " + TypeName(typeid(T)));
    }
};

// One table for each T. Its functions cast the void pointer straight back to T, so they must be
// given a field of exactly that type.
template <class T>
const Field::Type Field::TYPE = {
    &typeid(T),
    [](void* field, const Value& value, LoadContext& context) {
        Codec<T>::Load(*static_cast<T*>(field), value, context);
    },
    [](void* to, void* from, const CopyMap& copies) {
        CopyField(*static_cast<T*>(to), *static_cast<T*>(from), copies);
    },
    []([[maybe_unused]] void* field) -> Object* {
        // Compiled in only for codecs that have a Target, such as that of Ref; an int field
        // answers null.
        if constexpr (requires { &Codec<T>::Target; }) return Codec<T>::Target(*static_cast<T*>(field));
        return nullptr;
    },
    []([[maybe_unused]] void* field, [[maybe_unused]] size_t index) -> std::optional<Field> {
        // Likewise for Element, which the vector codec has; other kinds of field give nothing.
        if constexpr (requires { &Codec<T>::Element; })
            return Codec<T>::Element(*static_cast<T*>(field), index);
        return std::nullopt;
    }};

}  // namespace engine
