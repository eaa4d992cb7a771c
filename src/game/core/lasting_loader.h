#pragma once

#include "engine/scene/world.h"
#include "game/core/game.h"
#include "zelkan/asset/asset_loader.h"

namespace game {

/// The asset loader of a service that lasts as long as the game does: one for each Owner, made on first use.
template <class Owner>
zelkan::asset::AssetLoader& LastingLoader() {
    struct Holder {
        zelkan::asset::AssetLoader loader = Game::GetAssetManager().CreateAssetLoader();
    };
    return engine::World::Get<Holder>().loader;
}

}  // namespace game
