#include "zelkan/routine/coroutine_updater.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace zelkan::routine {

using namespace engine;

REGISTER_COMPONENT(CoroutineUpdater);

namespace {

struct Runners {
    static constexpr size_t POOL_CAPACITY = 10;

    Runners() { pool.reserve(POOL_CAPACITY); }

    GameObject& Root() {
        if (!parent) {
            parent = GameObject::Create("[CoroutineUpdater]");
            DontDestroyOnLoad(*parent);
        }
        return *parent;
    }

    Ref<GameObject> parent;
    std::vector<Ref<CoroutineUpdater>> pool;
};

}  // namespace

CoroutineUpdater& CoroutineUpdater::Get(std::string name) {
    Runners& runners = World::Get<Runners>();
    std::erase(runners.pool, nullptr);
    if (runners.pool.empty())
        return GameObject::Create(std::move(name), &runners.Root()).AddComponent<CoroutineUpdater>();

    CoroutineUpdater& runner = *runners.pool.back();
    runners.pool.pop_back();
    runner.Owner().SetName(std::move(name));
    return runner;
}

void CoroutineUpdater::Release(CoroutineUpdater* coroutineUpdater) {
    if (!coroutineUpdater) throw std::invalid_argument("coroutineUpdater is null");
    Runners& runners = World::Get<Runners>();
    // Listed twice, it would be handed to two owners, and either could stop the other's routines.
    if (std::ranges::count(runners.pool, coroutineUpdater, &Ref<CoroutineUpdater>::Get) > 0)
        throw std::logic_error("the runner has already been released");

    coroutineUpdater->StopAllRoutines();
    GameObject& object = coroutineUpdater->Owner();
    if (object.Parent() != &runners.Root()) object.SetParent(&runners.Root());
    object.SetName(std::string(INACTIVE_NAME));
    runners.pool.emplace_back(coroutineUpdater);
}

CoroutineUpdater::CoroutineUpdater() {
    _actions.reserve(ACTIONS_RESERVED);
    _actionsToExecute.reserve(ACTIONS_RESERVED);
}

void CoroutineUpdater::InvokeOnMainThread(Action<> action) {
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
    _isActionsEmpty = false;
}

void CoroutineUpdater::Update() {
    if (_isActionsEmpty) return;
    {
        const std::scoped_lock lock(_mutex);
        _actionsToExecute.swap(_actions);
        _isActionsEmpty = true;
    }
    // A plain function, or a method whose object is gone, has nothing to act on here, and is skipped.
    for (const Action<>& action : _actionsToExecute)
        if (action.HasTarget()) LogExceptions(action);
    _actionsToExecute.clear();
}

}  // namespace zelkan::routine
