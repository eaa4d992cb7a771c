/*
 * Decides when the data store saves. The timer and MarkSave only set a mark, which the next Update
 * turns into one background save, while ForceSave saves directly and clears both.
 */
#include "game/data/data_save_service.h"

#include <stdexcept>
#include <utility>

#include "game/data/data_store.h"

namespace game::data {

DataSaveService::DataSaveService(DataStore& dataStore, float autoSaveInterval)
    : _dataStore(dataStore), _autoSaveInterval(autoSaveInterval) {
    // Written as a negation so that NaN is refused as well.
    if (!(autoSaveInterval > 0)) throw std::invalid_argument("invalid interval (autoSaveInterval)");
}

void DataSaveService::Update(float dt) {
    if (IsSuspended()) return;
    UpdateTimer(dt);
    if (std::exchange(_saveMark, false)) _dataStore.SaveInBackground();
}

void DataSaveService::ForceSave() {
    if (IsSuspended()) return;
    _saveMark = false;
    _timer = 0;
    _dataStore.Save();
}

void DataSaveService::MarkSave() {
    _saveMark = true;
    _timer = 0;
}

void DataSaveService::UpdateTimer(float dt) {
    _timer += dt;
    if (_timer > _autoSaveInterval) MarkSave();
}

}  // namespace game::data
