/*
 * Keeps a map of typed values in memory and mirrors it to a JSON file. The static calls at the end
 * go through one store, which loads the file on the first read or edit; from then on reads touch
 * only the map, and edits change the map and mark it as changed. Saving formats the whole map and
 * hands the text to a background writer, and flushing also waits for that writer.
 */
#include "engine/host/preferences.h"

#include <utf8cpp/utf8.h>

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/host/application.h"
#include "engine/host/background_writer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// In the file: `{"int": 3}`, `{"float": 0.5}` or `{"string": "text"}`.
using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

// Indexed by the variant's `index()`, so the order must match the alternatives of `Entry`: a float
// has index 1 and is written under "float".
constexpr std::array KINDS{"int", "float", "string"};

// An entry with more than one kind is read as the first that matches, in the order int, float,
// string. One entry with none of them rejects the whole file, since the map is returned only at
// the end.
Entries Parse(std::string_view json) {
    Entries entries;
    const Value file = Value::FromJson(json);
    for (const auto& [key, entry] : file.AsMap()) {
        if (const Value* whole = entry.Find("int")) {
            entries[key] = whole->AsInt();
        } else if (const Value* number = entry.Find("float")) {
            // A float that was not finite has been written as null.
            if (!number->IsNull()) entries[key] = number->AsFloat();
        } else if (const Value* text = entry.Find("string")) {
            entries[key] = text->AsString();
        } else {
            throw DataError(key + " has no value");
        }
    }
    return entries;
}

std::string Format(const Entries& entries) {
    Value::Map file;
    for (const auto& [key, entry] : entries) {
        Value value = std::visit([](const auto& plain) { return Value(plain); }, entry);
        file.emplace_back(key, Value::Map{{KINDS[entry.index()], std::move(value)}});
    }
    // One text that is not UTF-8 must not make the whole file unreadable.
    return utf8::replace_invalid(Value(std::move(file)).ToJson());
}

/// Reads the file when a value is first asked for, so that the data folder can be set until then.
class PreferenceStore {
public:
    static PreferenceStore& Get() {
        // Made first, the application outlives the store, and a temporary data folder outlives the last
        // write.
        Application::HasFocus();
        return World::Get<PreferenceStore>();
    }

    const Entries& Read() {
        // The writer doubles as the sign that the file has been loaded.
        if (!_writer) Open();
        return _entries;
    }

    Entries& Edit() {
        // The file has to be loaded before the edit, or loading it later would replace what was
        // edited.
        Read();
        _hasChanged = true;
        return _entries;
    }

    void Save() {
        // Taking the flag also clears it, so a second save without edits writes nothing, unless
        // the last write failed: then the map is sent again. With no writer yet, nothing has been
        // read or edited.
        if (_writer && (std::exchange(_hasChanged, false) || _writer->HasFailed()))
            _writer->Write(Format(_entries));
    }

    void Flush() {
        Save();
        if (_writer) _writer->Wait();
    }

private:
    void Open() {
        const std::filesystem::path file = Application::DataFolder() / "preferences.json";
        // Set before reading, so that a file that fails to parse is not tried again at each call
        // and later edits still have a writer.
        _writer.emplace(file);
        try {
            if (std::filesystem::exists(file)) _entries = Parse(ReadFile(file));
        } catch (const std::runtime_error& error) {
            Log::Warning("{} cannot be read, so the defaults apply: {}", file.string(), error.what());
        }
    }

    Entries _entries;
    bool _hasChanged = false;
    std::optional<BackgroundWriter> _writer;
};

template <class T>
T Find(std::string_view key, T fallback) {
    const Entries& entries = PreferenceStore::Get().Read();
    const auto found = entries.find(key);
    // There is no conversion between kinds: `GetInt` on a key that holds the float 0.5 gets a null
    // pointer here and returns the fallback.
    const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Entry entry) {
    PreferenceStore::Get().Edit()[std::string(key)] = std::move(entry);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Find(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Find(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The type of the fallback picks the alternative to look for, and `Entry` holds a string, not
    // a view.
    return Find(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return PreferenceStore::Get().Read().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    PreferenceStore::Get().Edit().erase(std::string(key));
}

void Preferences::DeleteAll() {
    PreferenceStore::Get().Edit().clear();
}

void Preferences::Save() {
    PreferenceStore::Get().Save();
}

void Preferences::Flush() {
    PreferenceStore::Get().Flush();
}

}  // namespace engine
