#include "common/yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tools {

using engine::DataError;
using engine::Value;

namespace {

Value FromPlainScalar(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(number)) return number;
    return text;
}

/// How the parser lets a null be written.
constexpr std::string_view NULL_WORDS[] = {"~", "null", "Null", "NULL"};

/// The parser reads both `key:` and `key: ~` as null; only where it found that null tells them apart.
bool IsLeftOut(const YAML::Node& key, const YAML::Node& value, std::string_view text) {
    if (!value.IsNull()) return false;
    const std::string_view written = text.substr(std::min<size_t>(value.Mark().pos, text.size()));
    const auto isWritten = [&](std::string_view null) { return written.starts_with(null); };
    return value.Mark().line != key.Mark().line || std::ranges::none_of(NULL_WORDS, isWritten);
}

Value FromNode(const YAML::Node& node, std::string_view text, size_t depth = 0) {
    if (node.IsScalar()) return node.Tag() == "?" ? FromPlainScalar(node.Scalar()) : Value(node.Scalar());
    // As deep as a description may nest once it is JSON. It also stops an alias to a node that holds it.
    if (depth == Value::MAX_DEPTH)
        throw DataError("line " + std::to_string(node.Mark().line + 1) + ": it nests too deep");
    if (node.IsSequence()) {
        Value::List list;
        for (const YAML::Node& entry : node) list.push_back(FromNode(entry, text, depth + 1));
        return list;
    }
    if (!node.IsMap()) return {};

    Value map = Value::Map();
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        if (map.Find(key)) {
            throw DataError("line " + std::to_string(entry.first.Mark().line + 1) + ": " + key +
                            " is there twice");
        }
        map[key] = IsLeftOut(entry.first, entry.second, text) ? Value::Map()
                                                              : FromNode(entry.second, text, depth + 1);
    }
    return map;
}

}  // namespace

Value ParseYaml(const std::string& text) {
    // The parser skips a byte order mark, and counts the places in its marks from after it.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const std::string_view body =
        std::string_view(text).substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
    try {
        return FromNode(YAML::Load(std::string(body)), body);
    } catch (const YAML::Exception& error) {
        throw DataError("line " + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

}  // namespace tools
