/*
 * Turns save records into compact JSON and back, guided by the field lists in save_fields.h.
 * Writer appends to one string, going down through records, tables and lists by overload. Reader
 * walks a parsed Value and fills a record that already holds its fresh values, so whatever the
 * text leaves out stays as it was. A value of the wrong type raises DataError and ends the whole
 * load. A new type of field needs a Write and a Read overload here.
 */
#include "game/data/save_format.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include "engine/core/fields.h"
#include "game/data/save_fields.h"
#include "zelkan/util/parse.h"

namespace game::data {

using namespace engine;

namespace {

// True for a type that has a ForEachField overload. It keeps the record templates of Writer and
// Reader from taking numbers, texts and tables; the empty visitor is only checked, never run.
template <class T>
concept SaveRecord = requires(T record) {
    ForEachField(record, [](std::string_view, auto&) {});
};

std::string KeyText(const std::string& key) {
    return key;
}
std::string KeyText(int key) {
    return std::to_string(key);
}
std::string KeyText(PropType key) {
    return std::string(EnumName(key));
}

/// Nothing for a name that this version does not know, such as a currency that a later one added.
template <class Key>
std::optional<Key> ParseKey(const std::string& text) {
    // The kinds of key fail differently: an unknown enum name gives nothing and its entry is
    // skipped, while a bad number, such as "abc" for a level id, raises an error.
    if constexpr (std::is_enum_v<Key>) {
        return ParseEnum<Key>(text);
    } else if constexpr (std::integral<Key>) {
        const std::optional<Key> key = zelkan::util::TryParseNumber<Key>(text);
        if (!key) throw DataError("not a key of this table");
        return key;
    } else {
        return text;
    }
}

class Writer {
public:
    std::string json;

    void Write(bool flag) { json += flag ? "true" : "false"; }
    void Write(int number) { json += std::to_string(number); }
    void Write(int64_t number) { json += std::to_string(number); }
    void Write(const std::string& text) { json += Value(text).ToJson(); }
    void Write(const std::optional<std::string>& text) { json += (text ? Value(*text) : Value()).ToJson(); }

    /// In its own precision: as a double, 0.1f would be 0.10000000149011612.
    template <std::floating_point Number>
    void Write(Number number) {
        // The longest text is a minus sign, "0." and those 324 decimals, 327 characters in all;
        // the largest double has only 309 digits. The result of to_chars is not checked for
        // overflow, so the array must stay large enough.
        std::array<char, 400> digits;  // The smallest double has 324 decimals.
        const Number finite = std::isfinite(number) ? number : 0;
        const std::string_view text(
            digits.begin(),
            std::to_chars(digits.begin(), digits.end(), finite, std::chars_format::fixed).ptr);
        json += text;
        // Keeps a whole number recognisable as a fraction type: 1 is written as "1.0", and 0.5
        // stays "0.5".
        if (text.find('.') == text.npos) json += ".0";
    }

    void Write(const std::vector<int>& list) { json += fmt::format("[{}]", fmt::join(list, ",")); }

    template <class Key, class T>
    void Write(const OrderedTable<Key, T>& table) {
        json += '{';
        for (const auto& [key, entry] : table) WriteMember(KeyText(key), entry);
        json += '}';
    }

    template <SaveRecord Record>
    void Write(const Record& record) {
        json += '{';
        ForEachField(record, [this](std::string_view name, const auto& field) { WriteMember(name, field); });
        json += '}';
    }

private:
    void WriteMember(std::string_view name, const auto& value) {
        // Only the first member directly follows its opening brace. A finished value never ends in
        // one, as even a text that does is closed by a quote.
        if (!json.ends_with('{')) json += ',';
        json += Value(name).ToJson() + ':';
        Write(value);
    }
};

struct Reader {
    static void Read(const Value& value, bool& flag) { flag = value.AsBool(); }
    static void Read(const Value& value, int& number) { number = value.AsInt(); }

    static void Read(const Value& value, int64_t& number) {
        const double whole = value.AsNumber();
        // Refuses fractions, NaN, which is unequal to itself, and anything from 2^63 up, which is
        // one above the largest int64_t and could not be converted.
        if (whole != std::trunc(whole) || std::abs(whole) >= 0x1p63)
            throw DataError("expected a whole number");
        number = static_cast<int64_t>(whole);
    }

    template <std::floating_point Number>
    static void Read(const Value& value, Number& number) {
        // Checked after the narrowing: 1e39 is finite as a double but too large for a float.
        number = static_cast<Number>(value.AsNumber());
        if (!std::isfinite(number)) throw DataError("expected a finite number");
    }

    static void Read(const Value& value, OneOf<std::string, std::optional<std::string>> auto& text) {
        if (!value.IsNull()) text = value.AsString();
    }

    static void Read(const Value& value, std::vector<int>& list) {
        if (value.IsNull()) return;
        // Appends without clearing, so the list holds just what the file does only when it starts
        // out empty.
        for (const Value& entry : value.AsList()) list.push_back(entry.AsInt());
    }

    template <class Key, class T>
    static void Read(const Value& value, OrderedTable<Key, T>& table) {
        if (value.IsNull()) return;
        for (const auto& entry : value.AsMap()) {
            DataError::Within(entry.first, [&] {
                // Passed over like an unknown field, rather than costing the player the whole save.
                if (const std::optional<Key> key = ParseKey<Key>(entry.first))
                    Read(entry.second, table[*key]);
            });
        }
    }

    template <SaveRecord Record>
    static void Read(const Value& value, Record& record) {
        if (value.IsNull()) return;
        // Compares every member of the text with every field, so the order does not matter and an
        // unknown name matches nothing.
        for (const auto& member : value.AsMap()) {
            ForEachField(record, [&](std::string_view name, auto& field) {
                if (name == member.first) DataError::Within(name, [&] { Read(member.second, field); });
            });
        }
    }
};

}  // namespace

template <class Record>
std::string SaveFormat<Record>::ToJson(const Record& record) {
    Writer writer;
    writer.Write(record);
    // The text is a member of a local, which a plain return would copy.
    return std::move(writer.json);
}

template <class Record>
std::optional<Record> SaveFormat<Record>::FromJson(std::string_view json) {
    const Value root = Value::FromJson(json);
    std::optional<Record> record;
    // The record is made with its defaults first and then filled in place. For "null" none is
    // made, and DataStore treats that as a save it could not read.
    if (!root.IsNull()) Reader::Read(root, record.emplace());
    return record;
}

// The definitions above are seen only in this source, so every record passed to SaveFormat
// elsewhere needs a line here, or the program does not link. LevelInfo has none because it is
// written and read inside MainLevelData.
template struct SaveFormat<GameData>;
template struct SaveFormat<VersionData>;
template struct SaveFormat<SettingData>;
template struct SaveFormat<PlayerData>;
template struct SaveFormat<PropData>;
template struct SaveFormat<MainLevelData>;
template struct SaveFormat<ADData>;
template struct SaveFormat<TaskData>;

}  // namespace game::data
