/*
 * Reads the kinds of field whose notation needs no template, and resolves references to scene
 * objects and assets for the codecs in codecs.h. Content that does not fit raises a DataError.
 * References come back as base class pointers, which the calling codec casts to the field's own
 * type.
 */
#include <fmt/format.h>

#include "engine/core/fields.h"

namespace engine {

namespace {

template <int SIZE>
void ReadVector(glm::vec<SIZE, float>& field, const Value& value) {
    // For a Vec3, 2 gives {2, 2, 2} and [1, 2, 3] is taken as it stands, while [1, 2] is refused.
    if (!value.IsNumber() && value.AsList().size() != SIZE)
        throw DataError(fmt::format("expected {} numbers", SIZE));
    for (int i = 0; i < SIZE; ++i) field[i] = (value.IsNumber() ? value : value.AsList()[i]).AsFloat();
}

}  // namespace

void ReadPlain(bool& field, const Value& value) {
    field = value.AsBool();
}

void ReadPlain(int& field, const Value& value) {
    field = value.AsInt();
}

void ReadPlain(float& field, const Value& value) {
    field = value.AsFloat();
}

void ReadPlain(double& field, const Value& value) {
    field = value.AsNumber();
}

void ReadPlain(std::string& field, const Value& value) {
    // A number is taken as its JSON text, so a name such as 7 can be written without quotes.
    field = value.IsNumber() ? value.ToJson() : value.AsString();
}

void ReadPlain(Vec2& field, const Value& value) {
    ReadVector(field, value);
}

void ReadPlain(Vec3& field, const Value& value) {
    ReadVector(field, value);
}

void ReadPlain(Vec4& field, const Value& value) {
    ReadVector(field, value);
}

void ReadPlain(Vec2Int& field, const Value& value) {
    const Value::List& list = value.AsList();
    // Unlike the float vectors, this takes no single number for both parts.
    if (list.size() != 2) throw DataError("expected 2 numbers");
    field = {list[0].AsInt(), list[1].AsInt()};
}

void ReadPlain(Rect& field, const Value& value) {
    Vec4 numbers;
    ReadVector(numbers, value);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Color& field, const Value& value) {
    if (value.IsList()) {
        // Worked on as a copy, since the value is const and may need a fourth entry: [1, 0.5, 0]
        // becomes [1, 0.5, 0, 1], which is opaque.
        Value channels = value;
        if (channels.AsList().size() == 3) channels.AsList().emplace_back(1);
        Vec4 numbers;
        ReadVector(numbers, channels);
        field = {numbers.r, numbers.g, numbers.b, numbers.a};
    } else if (const auto color = Color::Parse(value.AsString())) {
        field = *color;
    } else {
        throw DataError(value.AsString() + " is no colour");
    }
}

void ReadPlain(Value& field, const Value& value) {
    field = value;
}

Object* ReadObjectReference(const Value& value, LoadContext& context, const std::type_info& type,
                            LoadContext::Accepts accepts) {
    if (value.IsNull()) return nullptr;
    if (!context.findObject) throw DataError("only a template can refer to scene objects");
    std::string reference;
    ReadPlain(reference, value);
    // `accepts` tells the search which objects have the type that the field needs.
    Object* found = context.findObject(reference, accepts);
    if (!found) throw DataError(fmt::format("{} has no {}", reference, TypeName(type)));
    return found;
}

std::shared_ptr<Asset> ReadAssetReference(const Value& value, LoadContext& context,
                                          const std::type_info& type) {
    if (value.IsNull()) return nullptr;
    if (value.IsMap()) {
        const Value* named = value.Find("type");
        // Without a `type`, the description is taken to be of the field's own asset class. Each
        // one written in place makes a new object, shared with no other field that repeats the
        // text.
        auto asset = CreateAsset(named ? named->AsString() : TypeName(type));
        // Only the asset source is handed on, not `findObject`.
        LoadContext inner{context.assets};
        asset->Load(value, inner);
        return asset;
    }
    const std::string& reference = value.AsString();
    if (!reference.starts_with('$')) throw DataError("expected $Folder/Name, found " + reference);
    // The path is what follows the dollar sign: "$Audio/SFX/Coin" looks up "Audio/SFX/Coin".
    auto asset = DataError::Within(reference, [&] { return context.assets.Find(reference.substr(1)); });
    if (!asset) throw DataError("there is no asset " + reference);
    return asset;
}

}  // namespace engine
