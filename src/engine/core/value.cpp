/*
 * Turns JSON text into a tree of values and back, and checks the kind of a value before handing
 * out what it holds. Reading follows the parser's events: lists and maps that are still open wait
 * on a stack, and each moves into its parent when it closes, until the outermost becomes the root.
 * Writing recurses through the tree and adds to a single string. Reading a value as the wrong kind
 * ends in a DataError that quotes it as JSON.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// Builds the tree straight from the parser's events.
class JsonReader final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    // Whole numbers become doubles as well, so beyond 2^53 neighbours can merge: 9007199254740993
    // is read as 9007199254740992.
    bool number_integer(number_integer_t number) override { return Put(number); }
    bool number_unsigned(number_unsigned_t number) override { return Put(number); }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The entry holds null until Put fills it in, which for a list or map is when that closes. A
    // repeated key is not merged: {"a":1,"a":2} keeps both entries, and Find gives the 1.
    bool key(string_t& name) override {
        _open.back().AsMap().emplace_back(std::move(name), Value());
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw DataError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    bool Put(Value value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().IsList()) {
            _open.back().AsList().push_back(std::move(value));
        } else {
            _open.back().AsMap().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        // Tested before the push, so 128 containers may be open at once and the 129th is refused.
        // This also bounds how deep AppendJson recurses over a tree that was parsed.
        if (_open.size() == Value::MAX_DEPTH) throw DataError("JSON nests too deep");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Moved out before the pop destroys its slot. Put then finds the parent on top, or an
        // empty stack, which makes this the root.
        Value container = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Value> _open;
};

[[noreturn]] void Refuse(const Value& value, const char* wanted) {
    throw DataError(fmt::format("expected {}, found {:.60}", wanted, value.ToJson()));
}

}  // namespace

void Value::AppendJsonText(std::string_view text, std::string& json) {
    // Most texts need nothing but their quotes. The rest are left to the library, which also mends UTF-8
    // that is broken.
    const bool isPlain = std::ranges::all_of(text, [](unsigned char c) { return c >= 0x20 && c < 0x7f; }) &&
                         text.find_first_of("\"\\") == std::string_view::npos;
    if (!isPlain) {
        // The `false` keeps valid letters beyond ASCII as they are, and `replace` puts U+FFFD for
        // broken bytes, where the default handler would throw.
        json +=
            nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    json += '"';
    json += text;
    json += '"';
}

void Value::AppendJson(std::string& json) const {
    const char* separator = "";
    if (IsMap()) {
        json += '{';
        for (const auto& [key, entry] : AsMap()) {
            json += std::exchange(separator, ",");
            AppendJsonText(key, json);
            json += ':';
            entry.AppendJson(json);
        }
        json += '}';
    } else if (IsList()) {
        json += '[';
        for (const Value& entry : AsList()) {
            json += std::exchange(separator, ",");
            entry.AppendJson(json);
        }
        json += ']';
    } else if (IsString()) {
        AppendJsonText(AsString(), json);
    } else if (IsBool()) {
        json += AsBool() ? "true" : "false";
    } else if (IsNumber() && std::isfinite(AsNumber())) {
        fmt::format_to(std::back_inserter(json), "{}", AsNumber());
    } else {
        json += "null";
    }
}

Value Value::FromJson(std::string_view json) {
    JsonReader reader;
    // The result needs no check, because parse_error throws instead of returning false.
    nlohmann::json::sax_parse(json, &reader);
    return std::move(reader.root);
}

std::string Value::ToJson() const {
    std::string json;
    AppendJson(json);
    return json;
}

template <class Kind>
const Kind& Value::As(const char* wanted) const {
    if (const Kind* data = std::get_if<Kind>(&_data)) return *data;
    Refuse(*this, wanted);
}

bool Value::AsBool() const {
    return As<bool>("true or false");
}

double Value::AsNumber() const {
    return As<double>("a number");
}

float Value::AsFloat() const {
    // Halfway from the largest float to the next power of two: what lies below rounds to a finite float,
    // such as the shortest text of the largest one, and what does not rounds to infinity.
    constexpr double FLOAT_LIMIT = 0x1.ffffffp+127;
    const double number = AsNumber();
    // Written as a negated "less than" so that NaN, which fails every such comparison, is refused
    // too.
    if (!(std::abs(number) < FLOAT_LIMIT)) Refuse(*this, "a finite number");
    return static_cast<float>(number);
}

int Value::AsInt() const {
    const double number = AsNumber();
    // The range is settled before the cast, which is undefined for a double that does not fit. NaN
    // fails here; 2.0 passes as 2, while 2.5 fails the next test.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || number != std::trunc(number)) Refuse(*this, "a whole number");
    return static_cast<int>(number);
}

const std::string& Value::AsString() const {
    return As<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return As<List>("a list");
}

const Value::Map& Value::AsMap() const {
    return As<Map>("a map");
}

const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const auto& [name, entry] : AsMap()) {
        if (name == key) return &entry;
    }
    return nullptr;
}

Value& Value::operator[](std::string_view key) {
    if (IsNull()) _data = Map();
    if (const Value* entry = Find(key)) return const_cast<Value&>(*entry);
    // A value that is neither null nor a map is refused here by AsMap. The reference holds only
    // until the map next grows, which may move its entries.
    return AsMap().emplace_back(key, Value()).second;
}

// Order counts in maps: the same entries in another order are not equal.
bool Value::operator==(const Value& other) const {
    return _data == other._data;
}

}  // namespace engine
