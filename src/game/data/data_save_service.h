#pragma once

#include <unordered_set>

namespace game::data {

class DataStore;

/// Decides when the save is written.
class DataSaveService {
public:
    /// Raises std::invalid_argument unless the interval, in seconds, is above 0.
    DataSaveService(DataStore& dataStore, float autoSaveInterval);

    /// Saves in the background when the interval has passed or a save was asked for.
    void Update(float dt);
    /// Saves now, and returns once the file is on the disk.
    void ForceSave();
    /// Asks for a save in the next update, and starts the interval afresh.
    void MarkSave();
    /// Lets time pass, and asks for a save where `Update` would make one.
    void UpdateTimer(float dt);

    /// Suspends all saving, forced or not, until every such context has called `Enable`.
    void Disable(const void* context) { _disableContexts.insert(context); }
    void Enable(const void* context) { _disableContexts.erase(context); }

private:
    bool IsSuspended() const { return !_disableContexts.empty(); }

    DataStore& _dataStore;
    float _autoSaveInterval;
    std::unordered_set<const void*> _disableContexts;
    float _timer = 0;
    bool _saveMark = false;
};

}  // namespace game::data
