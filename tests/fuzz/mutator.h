#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/value.h"

namespace fuzz {

/// Makes damaged copies of good inputs; the same ones for the same seed.
class Mutator {
public:
    Mutator(std::vector<std::string> samples, uint64_t seed) : _samples(std::move(samples)), _dice(seed) {}

    /// A few changes to a sample or to a kept input. JSON is mostly changed value by value, so that it gets
    /// past the parser.
    std::string Next();
    /// Lets later inputs build on this one.
    void Keep(std::string input);

private:
    size_t Below(size_t count) { return count == 0 ? 0 : _dice.Next() % count; }
    const auto& OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

    void ChangeBytes(std::string& bytes);
    void ChangeTree(engine::Value& root);
    void ChangeEntries(auto& entries);

    std::vector<std::string> _samples;
    std::vector<std::string> _kept;
    engine::Random _dice;
};

}  // namespace fuzz
