/*
 * Resolves the includes of YAML descriptions and of SVG files. For a description, a merger fills
 * in a file's parameters, applies the files it includes and then lays its own entries over the
 * same target. Maps merge entry by entry, while lists and plain values replace what was there.
 * Parsed documents are kept in a map that threads share behind a mutex, whereas the merger with
 * its stack of open files belongs to a single expansion. SVG includes are plain text replacement
 * and share only the depth limit.
 */
#include "pack/includes.h"

#include <algorithm>

#include "common/yaml.h"
#include "pack/parameters.h"

namespace tools::pack {

using engine::DataError;
using engine::Value;

namespace {

/// Stops a file that includes itself with ever different arguments.
constexpr size_t MAX_INCLUDE_DEPTH = 32;

/// Builds a description by laying each document, and before it whatever it includes, over what is there.
class Merger {
public:
    explicit Merger(Descriptions& descriptions) : _descriptions(descriptions) {}

    void ApplyFile(Value& target, const std::string& file, const Value& arguments) {
        const std::pair use(file, arguments);
        // The same file may be open twice with different arguments, but the same pair of file and
        // arguments would repeat forever.
        if (std::ranges::count(_including, use) || _including.size() == MAX_INCLUDE_DEPTH)
            throw DataError("the includes run in a circle");
        _including.push_back(use);
        Value description = FillInParameters(_descriptions.Parsed(file), arguments);
        // An argument that only a deeper file declares travels on through this file's own `with`.
        // If A includes B with x = 1, and B includes C, which declares x, then B's `with` gains x
        // = 1 before B's includes are applied.
        for (const auto& [name, value] : arguments.AsMap()) {
            if (!DeclaresParameter(_descriptions.Parsed(file), name) && Accepts(file, name))
                HandOn(description, name, value);
        }
        Apply(target, description);
        // Only files still being applied stay on the stack, so two neighbours may include the same
        // file.
        _including.pop_back();
    }

private:
    /// Whether the file, or one that it starts from, declares the parameter.
    bool Accepts(const std::string& file, const std::string& name, size_t depth = 0) {
        // Arguments are checked before ApplyFile opens the files, so a circle can be met here
        // first and this recursion needs its own limit.
        if (depth == MAX_INCLUDE_DEPTH) throw DataError("the includes run in a circle");
        const Value& parsed = _descriptions.Parsed(file);
        if (DeclaresParameter(parsed, name)) return true;
        const auto accepts = [&](const std::string& base) { return Accepts(base, name, depth + 1); };
        return parsed.IsMap() && std::ranges::any_of(IncludedFiles(parsed), accepts);
    }

    static void HandOn(Value& description, const std::string& name, const Value& value) {
        Value& with = description["with"];
        // The value handed on wins over one of the same name that the file passes itself.
        if (!with.IsMap()) with = Value::Map();
        with[name] = value;
    }

    void Apply(Value& target, const Value& patch, bool isChildren = false) {
        if (patch.IsMap()) return ApplyMap(target, patch, isChildren);
        if (!patch.IsList()) {
            target = patch;
            return;
        }
        // Each element is built from an empty value, so includes inside a list work, but nothing
        // of the target's earlier list survives.
        Value::List list(patch.AsList().size());
        for (size_t i = 0; i < list.size(); ++i)
            DataError::Within(std::to_string(i), [&] { Apply(list[i], patch.AsList()[i]); });
        target = std::move(list);
    }

    void ApplyMap(Value& target, const Value& patch, bool isChildren) {
        if (!target.IsMap()) target = Value::Map();
        // Includes go first so that the patch's own entries, applied below, override them.
        ApplyIncludes(target, patch);
        for (const auto& [key, value] : patch.AsMap()) {
            if (key == "include" || key == "with") continue;
            DataError::Within(
                key, [&] { isChildren ? ApplyChild(target, key, value) : ApplyEntry(target, key, value); });
        }
    }

    void ApplyEntry(Value& map, std::string_view key, const Value& value) {
        // A null removes the entry that an include brought in, instead of storing a null.
        if (value.IsNull()) {
            std::erase_if(map.AsMap(), [&](const auto& entry) { return entry.first == key; });
        } else {
            Apply(map[key], value, key == "children");
        }
    }

    // A key below "children" may be a path: "Panel/Title" goes to the children of the existing
    // "Panel" and applies "Title" there. Only the last name may be new.
    void ApplyChild(Value& children, std::string_view path, const Value& value) {
        const size_t slash = path.find('/');
        if (slash == std::string_view::npos) return ApplyEntry(children, path, value);
        const std::string_view name = path.substr(0, slash);
        // Checked before the subscript below, which is meant for an object that already exists.
        if (!children.Find(name)) throw DataError("there is no object " + std::string(name));
        Value& below = children[name]["children"];
        if (below.IsNull()) below = Value::Map();
        ApplyChild(below, path.substr(slash + 1), value);
    }

    void ApplyIncludes(Value& target, const Value& patch) {
        const std::vector<std::string> files =
            DataError::Within("include", [&] { return IncludedFiles(patch); });
        const Value* with = patch.Find("with");
        const Value arguments = with ? *with : Value::Map();
        // Runs before any file is applied. Arguments without an include raise too, since no file
        // is there to accept them.
        DataError::Within("with", [&] { CheckArguments(arguments, files); });
        // Later files are laid over earlier ones, and all get the same arguments; each needs to
        // suit only one of them.
        for (const std::string& file : files)
            DataError::Within(file, [&] { ApplyFile(target, file, arguments); });
    }

    std::vector<std::string> IncludedFiles(const Value& patch) {
        const Value* include = patch.Find("include");
        if (!include || include->IsNull()) return {};
        std::vector<std::string> files;
        for (const Value& name : include->IsList() ? include->AsList() : Value::List{*include}) {
            files.push_back(name.AsString() + ".yaml");
            // Parsed here just so that a fault is reported under the included name; the document
            // stays cached for later use.
            DataError::Within(name.AsString(), [&] { _descriptions.Parsed(files.back()); });
        }
        return files;
    }

    void CheckArguments(const Value& arguments, const std::vector<std::string>& files) {
        for (const auto& [name, value] : arguments.AsMap()) {
            const auto accepts = [&](const std::string& file) { return Accepts(file, name); };
            if (std::ranges::none_of(files, accepts))
                throw DataError("no included file has a parameter " + name);
        }
    }

    Descriptions& _descriptions;
    std::vector<std::pair<std::string, Value>> _including;
};

std::string ExpandSvg(const ContentTree& tree, const std::string& file, size_t depth) {
    constexpr std::string_view OPEN = "<!-- include: ";
    constexpr std::string_view CLOSE = " -->";
    if (depth == MAX_INCLUDE_DEPTH) throw DataError("the includes run in a circle");

    std::string text = tree.Read(file);
    // Searching from the start again is fine, because the text put in comes back with its own
    // includes already replaced.
    for (size_t begin; (begin = text.find(OPEN)) != std::string::npos;) {
        const size_t end = text.find(CLOSE, begin + OPEN.size());
        if (end == std::string::npos) throw DataError("an include is left open");
        const std::string part = text.substr(begin + OPEN.size(), end - begin - OPEN.size());
        text.replace(begin, end + CLOSE.size() - begin, ExpandSvg(tree, part + ".svg", depth + 1));
    }
    return text;
}

}  // namespace

Value Descriptions::Expand(const std::string& file) {
    Value description;
    Merger(*this).ApplyFile(description, file, Value::Map());
    return description;
}

const Value& Descriptions::Parsed(const std::string& file) {
    std::unique_lock lock(_mutex);
    if (const auto found = _parsed.find(file); found != _parsed.end()) return found->second;
    // Reading and parsing happen without the lock, so other threads need not wait. Two threads may
    // parse the same file; the first result stored is kept and both return it. The reference
    // outlives the lock because a std::map does not move its entries and none is erased.
    lock.unlock();
    Value parsed = ParseYaml(_tree.Read(file));
    lock.lock();
    return _parsed.try_emplace(file, std::move(parsed)).first->second;
}

std::string ExpandSvg(const ContentTree& tree, const std::string& file) {
    return ExpandSvg(tree, file, 0);
}

}  // namespace tools::pack
