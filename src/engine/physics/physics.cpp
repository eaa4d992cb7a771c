/*
 * Keeps an index of collider shapes up to date and compares the contacts of this step with those
 * of the last. Step first reindexes the queued colliders, then rebuilds the sorted contact list,
 * and only then calls back: exits for pairs that are gone, enters for new ones. OverlapBox shares
 * the index and `_found` with it but leaves the contact lists alone, so a query from a callback
 * does not disturb the lists being walked.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

std::optional<TrackIndex::Span> SpanOf(const std::optional<Shape>& shape) {
    return shape ? std::optional(TrackIndex::Span(shape->GetBounds())) : std::nullopt;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

// The order of the two does not matter: serials 3 and 7 equal 7 and 3, so a pair may swap roles
// between steps without an exit. A collider enabled again has a new serial, which makes a new
// contact.
bool Physics::Contact::operator==(const Contact& contact) const {
    return std::minmax(mover.serial, touched.serial) ==
           std::minmax(contact.mover.serial, contact.touched.serial);
}

std::span<Collider* const> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                               uint32_t layerMask) {
    Physics& physics = World::Get<Physics>();
    // Takes in the changes queued since the last step, so that the query sees current poses.
    physics.Reindex();
    physics.FindOverlaps(Shape::Box(center, halfExtents, rotation), layerMask);
    return physics._found;
}

void Physics::Step(Phase phase) {
    if (phase != Phase::Contacts) return;
    Reindex();
    std::swap(_contacts, _previousContacts);
    FindContacts();
    for (const Contact& contact : _previousContacts) {
        if (!Contains(_contacts, contact)) Notify(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : _contacts) {
        if (!Contains(_previousContacts, contact)) Notify(contact, &Component::OnTriggerEnter);
    }
}

void Physics::Reindex() {
    for (Collider* collider : _changed) {
        if (!collider) continue;
        // Cleared even for an inactive collider, or MarkChanged would not queue it once it is
        // active again.
        collider->_isChanged = false;
        if (!collider->IsActiveAndEnabled()) continue;
        // Reading the pose is also what makes the object report its next change.
        const Shape shape = collider->WorldShape();
        const Vec3 scale = collider->Owner().LossyScale();
        const bool isFlattened = scale.x == 0 || scale.y == 0 || scale.z == 0;
        Place(*collider, isFlattened ? std::nullopt : std::optional(shape));
    }
    _changed.clear();
}

void Physics::Place(Collider& collider, std::optional<Shape> shape) {
    // The exact shape is replaced every time, but the index is touched only when the span differs.
    const auto from = SpanOf(std::exchange(collider._indexed, shape));
    const auto to = SpanOf(shape);
    if (from == to) return;
    if (from) _index.Remove(collider, *from);
    if (!to) return;
    // One that comes in may be a piece of track that is arriving: the steps in which it then moves or
    // grows should take no memory.
    if (!from) _index.MakeRoom(*to);
    _index.Add(collider, *to);
}

void Physics::FindOverlaps(const Shape& shape, uint32_t layerMask) {
    _found.clear();
    _index.ForEachNear(TrackIndex::Span(shape.GetBounds()), [&](Collider& collider) {
        // Layer 3 under a mask of 8 gives (8 >> 3) & 1 = 1, so it passes.
        const bool isOnLayer = (layerMask >> collider.Owner().Layer()) & 1;
        if (isOnLayer && shape.Overlaps(*collider._indexed)) _found.push_back(&collider);
    });
}

void Physics::FindContacts() {
    _contacts.clear();
    for (const Rigidbody* body : _bodies) {
        for (const auto& component : body->Owner().Components()) {
            auto* mover = dynamic_cast<Collider*>(component.get());
            if (mover && mover->_indexed) FindContactsOf(*mover);
        }
    }
    // At equal z the lower serial comes first, which is the collider that was enabled earlier.
    std::ranges::sort(_contacts, {}, [](const Contact& contact) {
        return std::tuple(contact.z, contact.touched.serial, contact.mover.serial);
    });
}

void Physics::FindContactsOf(Collider& mover) {
    FindOverlaps(*mover._indexed, ALL_LAYERS);
    for (Collider* touched : _found) {
        // Passes over the mover itself as well as its sibling colliders.
        if (&touched->Owner() == &mover.Owner()) continue;
        const Contact contact{Party(mover), Party(*touched), touched->Owner().Position().z};
        // When both objects have a Rigidbody the pair is found from each side; the first finding
        // is kept and decides which one is the mover.
        if (!Contains(_contacts, contact)) _contacts.push_back(contact);
    }
}

void Physics::Notify(const Contact& contact, void (Component::*callback)(Collider&)) {
    // Checked once for both: a party that the other's callback switches off still hears of the contact.
    if (!contact.mover.IsPresent() || !contact.touched.IsPresent()) return;
    const auto tell = [&](const GameObject& object, Collider& other) {
        // Goes by index and rereads the size each time, as a callback may add components to this
        // very list.
        for (size_t i = 0; i < object.Components().size(); ++i)
            LogExceptions([&] { (object.Components()[i].get()->*callback)(other); });
    };
    tell(contact.mover.collider->Owner(), *contact.touched.collider);
    tell(contact.touched.collider->Owner(), *contact.mover.collider);
}

}  // namespace engine
