#pragma once

#include <string>

#include "engine/core/fields.h"

namespace zelkan::config {

/// The base of configuration assets. An override of `Describe` calls this one first.
class ConfigSO : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override { fields("comment", comment); }

    std::string comment;  ///< The author's note; the game never reads it.
};

}  // namespace zelkan::config
