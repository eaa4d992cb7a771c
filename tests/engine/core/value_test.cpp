#include <limits>

#include "engine/core/value.h"

namespace engine {
namespace {

TEST(Value, ANumberReadsAsAFloatWhenItRoundsToAFiniteOne) {
    const float largest = std::numeric_limits<float>::max();
    // The shortest text of the largest float lies a little above it, and must read back as it.
    for (const auto& [json, expected] : {std::pair{"3.4028235e38", largest},
                                         {"-3.4028235e+38", -largest},
                                         {"3.4028234663852886e38", largest},
                                         {"1e-50", 0.0f},
                                         {"0.1", 0.1f}})
        EXPECT_EQ(Value::FromJson(json).AsFloat(), expected) << json;
    for (const char* json : {"3.4028236e38", "-1e39", "1e300"})
        EXPECT_THROW(Value::FromJson(json).AsFloat(), DataError) << json;
}

}  // namespace
}  // namespace engine
