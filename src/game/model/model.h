#pragma once

#include "engine/core/object.h"

namespace game::model {

/// The rules over one record of the save, and that record's only writer. A model is handed all that it works
/// with, which must outlive it.
class Model : public engine::Object {
public:
    Model(const Model&) = delete;

protected:
    Model() = default;
};

}  // namespace game::model
