/*
 * Makes new inputs by damaging samples and inputs that were accepted before. JSON objects are
 * mostly changed as trees, which keeps the syntax whole and carries the damage past the parser;
 * other text, and a share of the JSON, is changed byte by byte. Next applies one to four changes
 * of a single kind to a copy, and Keep feeds accepted results back. The choices come from dice, so
 * adding or reordering a draw changes what a seed produces.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <optional>

namespace fuzz {

using engine::Value;
using namespace std::string_view_literals;

namespace {

constexpr size_t MOST_CHANGES = 4;
constexpr size_t MOST_KEPT = 64;
constexpr size_t LONGEST_SPAN = 32;

constexpr double NUMBERS[] = {0,           1,          -1,     2,    3,     7,     0.5, 1e-3,
                              1e-30,       100,        1e4,    1e5,  -1e5,  65536, 1e9, 2147483647,
                              -2147483648, 4294967296, 9.2e18, 3e38, -3e38, 1e300};

// The sv suffix matters for the entries made of zero bytes: without it their length would be
// counted up to the first zero, which gives an empty token.
constexpr std::string_view TOKENS[] = {"\0"sv,
                                       "\n",
                                       "\r",
                                       "\t",
                                       " ",
                                       "=",
                                       ",",
                                       "\"",
                                       "\\",
                                       "\\n",
                                       "\\ud800",
                                       "{",
                                       "}",
                                       "[",
                                       "]",
                                       "null",
                                       "-",
                                       "../",
                                       "{0}",
                                       "{9}",
                                       "{0:F999999999}",
                                       "{0,-999999999}",
                                       "{1:#,0.0%}",
                                       "{2:E}",
                                       "{0:X8}",
                                       "<color=#",
                                       "<size=1e30>",
                                       "</color>",
                                       "<b>",
                                       "nan",
                                       "inf",
                                       "1e39",
                                       "2147483647",
                                       "-2147483648",
                                       "99999999999999999999",
                                       "\xff\xff\xff\x7f",
                                       "\xc3",
                                       "\xed\xa0\x80",
                                       "\xf0\x9f\x8e\xb5",
                                       "\0\0\0\0"sv};

// Only text that starts with a brace is tried, so a list at the top level is changed as bytes. A
// parse error gives no tree, not a failure.
std::optional<Value> AsTree(std::string_view text) {
    try {
        if (text.starts_with('{')) return Value::FromJson(text);
    } catch (const engine::DataError&) {
    }
    return std::nullopt;
}

// Lists a node before its children, the root first. The pointers lead into the tree itself, so
// they hold only until it is changed, and ChangeTree gathers them anew for every change.
void ListNodes(Value& node, std::vector<Value*>& nodes) {
    nodes.push_back(&node);
    if (node.IsList()) {
        for (Value& entry : node.AsList()) ListNodes(entry, nodes);
    } else if (node.IsMap()) {
        for (auto& [key, entry] : node.AsMap()) ListNodes(entry, nodes);
    }
}

}  // namespace

std::string Mutator::Next() {
    // With nothing kept yet a sample is the only choice; afterwards samples and kept inputs get
    // even chances.
    std::string input = OneOf(_kept.empty() || Below(2) ? _samples : _kept);
    std::optional<Value> tree = Below(4) ? AsTree(input) : std::nullopt;
    for (size_t changes = 1 + Below(MOST_CHANGES); changes > 0; --changes)
        tree ? ChangeTree(*tree) : ChangeBytes(input);
    return tree ? tree->ToJson() : input;
}

// Up to 64 inputs are added; after that a new one overwrites a slot picked by the dice, so memory
// stays bounded.
void Mutator::Keep(std::string input) {
    (_kept.size() < MOST_KEPT ? _kept.emplace_back() : _kept[Below(MOST_KEPT)]) = std::move(input);
}

void Mutator::ChangeBytes(std::string& bytes) {
    // The position may be one past the last byte, so an empty input can grow too. Erasing there
    // does nothing, and replacing there appends.
    const size_t at = Below(bytes.size() + 1);
    const size_t length = 1 + Below(LONGEST_SPAN);
    const std::string_view token = OneOf(TOKENS);
    const std::string& other = OneOf(_samples);
    switch (Below(8)) {
        // Flips a single bit, so that '0' may become '1'. At the end of the string bytes[at] is
        // the terminating zero, which may be read, and the flipped value is appended.
        case 0: bytes.replace(at, 1, 1, static_cast<char>(bytes[at] ^ (1 << Below(8)))); break;
        case 1: bytes.replace(at, 1, 1, static_cast<char>(Below(256))); break;
        case 2: bytes.erase(at, length); break;
        case 3: bytes.resize(at); break;
        case 4: bytes.insert(at, other, Below(other.size()), length); break;
        case 5: bytes.replace(at, token.size(), token); break;
        case 6: bytes.insert(at, token); break;
        default:
            // Up to 32 copies of one token, which for an opening bracket means deep nesting.
            for (size_t i = 0; i < length; ++i) bytes.insert(at, token);
    }
}

void Mutator::ChangeEntries(auto& entries) {
    if (entries.empty()) return;
    const size_t from = Below(entries.size());
    // A copy, because the original may be erased before it is inserted again. Erasing and
    // inserting are decided separately, so an entry can be dropped, moved, doubled or left alone.
    const auto entry = entries[from];
    if (Below(3)) entries.erase(entries.begin() + from);
    if (Below(2)) entries.insert(entries.begin() + Below(entries.size() + 1), entry);
}

void Mutator::ChangeTree(Value& root) {
    std::vector<Value*> nodes;
    ListNodes(root, nodes);
    std::vector<Value*> maps = nodes;
    std::erase_if(maps, [](const Value* node) { return !node->IsMap(); });
    // An earlier change may have replaced the root itself, for example by a number. Then no map is
    // left to pick from, and the remaining changes do nothing.
    if (maps.empty()) return;

    // One pick in four is made among the maps alone, which gives them a larger share than their
    // number would.
    Value& node = *OneOf(Below(4) ? nodes : maps);
    if (Below(8) == 0) {
        // The copy is made before the assignment, since the node picked may lie inside the one it
        // replaces.
        node = Below(4) ? Value(*OneOf(nodes)) : Value();
    } else if (node.IsNumber()) {
        node = Below(2) ? OneOf(NUMBERS) : node.AsNumber() + _dice.Range(-5, 6);
    } else if (node.IsBool()) {
        node = !node.AsBool();
    } else if (node.IsString()) {
        std::string text = node.AsString();
        ChangeBytes(text);
        node = std::move(text);
    } else if (node.IsList()) {
        ChangeEntries(node.AsList());
    } else if (node.IsMap() && Below(2)) {
        ChangeEntries(node.AsMap());
    } else if (const Value donor = *OneOf(maps); node.IsMap() && !donor.AsMap().empty()) {
        // Records leave out what has its default, so only another record can bring such a field in.
        const auto& [key, entry] = OneOf(donor.AsMap());
        // The donor is a copy because it may be this very node or lie inside it, and adding a key
        // could then move the entry being read. An existing key gets the donor's value, and a null
        // node never comes this far.
        node[key] = entry;
    }
}

}  // namespace fuzz
