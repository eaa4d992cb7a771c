/*
 * Replaces `${name}` throughout a parsed document. FillInParameters first settles each declared
 * parameter, from the argument or else the default, then drops `params` and walks the remaining
 * tree, where keys and strings are both filled in.
 */
#include "pack/parameters.h"

namespace tools::pack {

using engine::DataError;
using engine::Value;

namespace {

constexpr std::string_view OPEN = "${";

const Value& LookUp(const Value& parameters, const std::string& name) {
    const Value* value = parameters.Find(name);
    if (!value) throw DataError("there is no parameter " + name);
    return *value;
}

std::string Splice(std::string text, const Value& parameters) {
    for (size_t begin = 0; (begin = text.find(OPEN, begin)) != std::string::npos;) {
        const size_t end = text.find('}', begin);
        if (end == std::string::npos) throw DataError("a brace is left open in " + text);
        const std::string name = text.substr(begin + OPEN.size(), end - begin - OPEN.size());
        const Value& value = LookUp(parameters, name);
        // Numbers and booleans are spliced in as their JSON text; anything else has to be a
        // string.
        const std::string piece = value.IsNumber() || value.IsBool()
                                      ? value.ToJson()
                                      : DataError::Within(name, [&] { return value.AsString(); });
        text.replace(begin, end + 1 - begin, piece);
        // Skips the inserted piece, so a `${` inside a value stays as it is and cannot loop.
        begin += piece.size();
    }
    return text;
}

void Substitute(Value& value, const Value& parameters) {
    if (value.IsList()) {
        for (Value& entry : value.AsList()) Substitute(entry, parameters);
    } else if (value.IsMap()) {
        for (auto& [key, entry] : value.AsMap()) {
            key = Splice(std::move(key), parameters);
            DataError::Within(key, [&] { Substitute(entry, parameters); });
        }
    } else if (value.IsString()) {
        const std::string& text = value.AsString();
        // A string that is one placeholder and nothing more takes the value with its type, so
        // "${size}" can become a number, list or map. In "${a}${b}" the first brace closes before
        // the end, so the result is text.
        const bool isWhole = text.starts_with(OPEN) && text.find('}') == text.size() - 1;
        value = isWhole ? LookUp(parameters, text.substr(OPEN.size(), text.size() - OPEN.size() - 1))
                        : Value(Splice(text, parameters));
    }
}

}  // namespace

bool DeclaresParameter(const Value& document, std::string_view name) {
    const Value* declared = document.Find("params");
    return declared && declared->Find(name);
}

Value FillInParameters(Value document, const Value& arguments) {
    Value parameters;
    if (const Value* declared = document.Find("params")) {
        DataError::Within("params", [&] {
            // The pair is a copy, so filling in a default leaves the declaration alone.
            for (auto [name, value] : declared->AsMap()) {
                const Value* given = arguments.Find(name);
                // Only defaults are filled in, and they see just the parameters settled so far; a
                // given argument is taken as it stands.
                if (!given) Substitute(value, parameters);
                parameters[name] = given ? *given : value;
            }
        });
        // Removed before the walk, so that the declarations are neither filled in nor left in the
        // result.
        std::erase_if(document.AsMap(), [](const auto& entry) { return entry.first == "params"; });
    }
    Substitute(document, parameters);
    return document;
}

}  // namespace tools::pack
