#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/track_index.h"
#include "engine/scene/system.h"

namespace engine {

/// Finds the trigger contacts of each step and answers overlap queries. Within a step the exits come first
/// and then the enters, each by the ascending z of what was touched; the moving party hears of a contact
/// first.
class Physics : public System {
public:
    static constexpr uint32_t ALL_LAYERS = ~0u;

    /// The colliders that overlap a turned box, on the layers whose bits are set in `layerMask`, as they
    /// stand at this moment. The list is good until the next query.
    static std::span<Collider* const> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                                 uint32_t layerMask = ALL_LAYERS);

    void Step(Phase phase) override;

private:
    friend class Collider;
    friend class Rigidbody;

    /// A collider, for as long as it stays enabled.
    struct Party {
        explicit Party(Collider& party) : collider(party), serial(party._serial) {}
        bool IsPresent() const { return collider && collider->_serial == serial; }

        Ref<Collider> collider;
        uint64_t serial;
    };

    struct Contact {
        bool operator==(const Contact& contact) const;

        Party mover;
        Party touched;
        float z;
    };

    void Reindex();
    void Place(Collider& collider, std::optional<Shape> shape);
    /// Fills `_found`.
    void FindOverlaps(const Shape& shape, uint32_t layerMask);
    void FindContacts();
    void FindContactsOf(Collider& mover);
    static void Notify(const Contact& contact, void (Component::*callback)(Collider&));

    TrackIndex _index;
    std::vector<Ref<Collider>> _changed;
    std::vector<Rigidbody*> _bodies;
    std::vector<Contact> _contacts;
    std::vector<Contact> _previousContacts;
    std::vector<Collider*> _found;
    uint64_t _lastSerial = 0;
};

}  // namespace engine
