#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values that outlast the program, in "preferences.json" in the data folder. A key that is missing, or
/// that holds another kind of value, reads as the fallback. A file that cannot be read counts as empty, with
/// a warning. Changes are written by `Save`, when the focus is lost and on quitting. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Has the changes written atomically, on another thread.
    static void Save();
    /// The same, and waits until they are on the disk.
    static void Flush();
};

}  // namespace engine
