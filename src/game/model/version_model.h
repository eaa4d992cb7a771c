#pragma once

#include "game/data/game_data.h"
#include "game/model/model.h"

namespace game::model {

/// Which versions of the game the save has seen.
class VersionModel : public Model {
public:
    explicit VersionModel(data::VersionData& data) : _data(data) {}

    const std::string& CreateVersion() const { return _data.createVersion; }

    /// Once at each start. No version so far needs its saves migrated.
    void HandleVersionUpgrade() { _data.dataVersion = engine::Application::Version(); }

private:
    data::VersionData& _data;
};

}  // namespace game::model
