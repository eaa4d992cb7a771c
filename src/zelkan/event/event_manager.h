#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/log.h"

namespace zelkan::event {

/// The typed event bus: raising a record calls everyone who listens for its type, newest first.
///
///     events.AddListener<DoorOpened>(this, &Guard::OnDoorOpened);
///     events.Raise(DoorOpened{.room = 3});
///
/// A listener may subscribe, unsubscribe and raise from inside its call. One that is added during a raise
/// waits for the next, and one that throws is logged and passed over. Main thread only.
class EventManager {
public:
    static constexpr size_t EVENT_CAPACITY = 100;
    static constexpr size_t LISTENER_CAPACITY = 10;

    template <class T>
    using Listener = engine::Action<const T&>;

    EventManager() { _listeners.reserve(EVENT_CAPACITY); }

    /// Adding a listener twice has it called twice. Raises `invalid_argument` for an empty one.
    template <class T>
    void AddListener(Listener<T> action) {
        if (!action) throw std::invalid_argument("action is null");
        auto& list = _listeners[GetEventKey<T>()];
        if (!list) list = std::make_unique<ListOf<T>>();
        static_cast<ListOf<T>&>(*list).Add(std::move(action));
    }
    template <class T, class Owner, class Function>
    void AddListener(Owner* owner, Function function) {
        AddListener<T>(Listener<T>(owner, std::move(function)));
    }

    /// Takes back the oldest subscription that equals `action`, if there is one.
    template <class T>
    void RemoveListener(const Listener<T>& action) {
        if (ListOf<T>* list = FindList<T>()) list->Remove(action);
    }
    template <class T, class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        RemoveListener<T>(Listener<T>(owner, method));
    }

    template <class T>
    void Raise(T evt) {
        if (ListOf<T>* list = FindList<T>()) list->Raise(evt);
    }

private:
    struct List {
        virtual ~List() = default;
    };

    template <class T>
    class ListOf : public List {
    public:
        ListOf() { _slots.reserve(LISTENER_CAPACITY); }

        void Add(Listener<T> action) {
            if (_slots.size() == _slots.capacity()) Compact();
            _slots.push_back({std::make_unique<Listener<T>>(std::move(action))});
        }

        void Remove(const Listener<T>& action) {
            const auto found = std::ranges::find_if(
                _slots, [&](const Slot& slot) { return !slot.isRemoved && *slot.action == action; });
            if (found != _slots.end()) found->isRemoved = true;
        }

        void Raise(const T& evt) {
            ++_raiseDepth;
            for (size_t i = _slots.size(); i-- > 0;) {
                if (!_slots[i].isRemoved) engine::LogExceptions([&] { (*_slots[i].action)(evt); });
            }
            --_raiseDepth;
            Compact();
        }

    private:
        struct Slot {
            /// Held apart from the list, so that it stays where it is while its call adds listeners.
            std::unique_ptr<Listener<T>> action;
            bool isRemoved = false;
        };

        /// Never under a raise, which walks the slots by position.
        void Compact() {
            if (_raiseDepth > 0) return;
            std::erase_if(_slots, [](const Slot& slot) { return slot.isRemoved || !*slot.action; });
        }

        std::vector<Slot> _slots;
        int _raiseDepth = 0;
    };

    template <class T>
    static std::type_index GetEventKey() {
        return typeid(T);
    }

    template <class T>
    ListOf<T>* FindList() {
        const auto found = _listeners.find(GetEventKey<T>());
        return found == _listeners.end() ? nullptr : static_cast<ListOf<T>*>(found->second.get());
    }

    std::unordered_map<std::type_index, std::unique_ptr<List>> _listeners;
};

}  // namespace zelkan::event
