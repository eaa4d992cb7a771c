#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Data that is not what its reader needs. The message leads with where the fault is.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Runs `read`, putting `place` in front of the message of a DataError from it.
    template <class Function>
    static decltype(auto) Within(std::string_view place, Function&& read) {
        try {
            return read();
        } catch (const DataError& error) {
            throw DataError(std::string(place) + ": " + error.what());
        }
    }
};

/// A tree of plain data, as in JSON. Maps keep their order. Reading it as the wrong kind raises DataError.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::same_as<bool> auto flag) : _data(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : _data(static_cast<double>(number)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(List list) : _data(std::move(list)) {}
    Value(Map map) : _data(std::move(map)) {}

    /// How many lists and maps FromJson lets a document nest.
    static constexpr size_t MAX_DEPTH = 128;

    /// Raises DataError for text that is not JSON or that nests deeper than MAX_DEPTH.
    static Value FromJson(std::string_view json);
    /// On one line. Numbers take their shortest form; those that are not finite become null.
    std::string ToJson() const;
    /// The same, added to the end of `json`: a string that is used again keeps its capacity.
    void AppendJson(std::string& json) const;
    /// A text as a JSON string, added to the end of `json`.
    static void AppendJsonText(std::string_view text, std::string& json);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool IsBool() const { return std::holds_alternative<bool>(_data); }
    bool IsNumber() const { return std::holds_alternative<double>(_data); }
    bool IsString() const { return std::holds_alternative<std::string>(_data); }
    bool IsList() const { return std::holds_alternative<List>(_data); }
    bool IsMap() const { return std::holds_alternative<Map>(_data); }

    bool AsBool() const;
    double AsNumber() const;
    /// A number that is finite as a float.
    float AsFloat() const;
    /// A whole number that fits.
    int AsInt() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& AsList() { return const_cast<List&>(std::as_const(*this).AsList()); }
    Map& AsMap() { return const_cast<Map&>(std::as_const(*this).AsMap()); }

    /// The entry of a map; null when there is none or this is no map.
    const Value* Find(std::string_view key) const;
    /// The entry of a map, added when missing. A null value becomes a map first.
    Value& operator[](std::string_view key);

    bool operator==(const Value&) const;

private:
    template <class Kind>
    const Kind& As(const char* wanted) const;

    std::variant<std::monostate, bool, double, std::string, List, Map> _data;
};

}  // namespace engine
