// Contact and trigger events: which pairs touch after a step, what changed since the last
// one, and telling it to the components of both sides.
#include <algorithm>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace Zorvikon {
namespace {

// A collision counts while its sides are this close (Bullet keeps contacts a little apart
// from the surfaces); a trigger only while the two really overlap.
constexpr float kContactOffset = 0.01f;

bool IsTrigger(const btCollisionObject& object)
{
    return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// The body a Bullet object moves with, and the object it sits on (for the pair filter).
void OwnerOf(const btCollisionObject& object, const Rigidbody*& body, const Object*& owner)
{
    body = nullptr;
    owner = nullptr;
    if (object.getUserIndex() == kColliderEntry) {
        const auto* entry = static_cast<const PhysicsEntry*>(object.getUserPointer());
        body = entry->attached;
        owner = &entry->collider->object();
    } else if (object.getUserIndex() == kBodyEntry) {
        body = static_cast<const BodyEntry*>(object.getUserPointer())->body;
        owner = &body->object();
    }
}

PhysicsEntry* EntryAt(const btCollisionObject* object, int index)
{
    if (object->getUserIndex() == kColliderEntry) return static_cast<PhysicsEntry*>(object->getUserPointer());
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    if (body->parts.size() == 1) return body->parts.front();
    if (index < 0 || static_cast<std::size_t>(index) >= body->parts.size()) return nullptr;
    return body->parts[static_cast<std::size_t>(index)];
}

// The one collider a Bullet object stands for, whatever part a contact names; nullptr for
// a body of several.
PhysicsEntry* OnlyEntry(const btCollisionObject* object)
{
    if (object->getUserIndex() == kColliderEntry) return static_cast<PhysicsEntry*>(object->getUserPointer());
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    return body->parts.size() == 1 ? body->parts.front() : nullptr;
}

// How fast a side came into the step: a dynamic body as the step began (the solver has
// since stopped it), a kinematic one as it moves through the step.
glm::vec3 VelocityOf(const btCollisionObject* object)
{
    if (object->getUserIndex() == kBodyEntry) return static_cast<const BodyEntry*>(object->getUserPointer())->velocityBefore;
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? FromBullet(body->getLinearVelocity()) : glm::vec3(0.0f);
}

// The contact points of a touch, as its first side sees them, and the sides' velocities.
void Describe(const Touch& touch, ContactEvent& event)
{
    const btPersistentManifold& manifold = *touch.manifold;
    const btCollisionObject* body0 = manifold.getBody0();
    const btCollisionObject* body1 = manifold.getBody1();
    event.firstVelocity = VelocityOf(touch.swapped ? body1 : body0);
    event.secondVelocity = VelocityOf(touch.swapped ? body0 : body1);
    const float reach = touch.trigger ? 0.0f : kContactOffset;
    for (int p = 0; p < manifold.getNumContacts() && event.contactCount < event.contacts.size(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() > reach) continue;
        const PhysicsEntry* entry0 = EntryAt(body0, point.m_index0);
        const PhysicsEntry* entry1 = EntryAt(body1, point.m_index1);
        if ((touch.swapped ? entry1 : entry0) != touch.firstEntry || (touch.swapped ? entry0 : entry1) != touch.secondEntry)
            continue;
        // Bullet's normal points from body1 towards body0.
        const glm::vec3 normal = FromBullet(point.m_normalWorldOnB);
        event.contacts[event.contactCount++] = {
            (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
            touch.swapped ? -normal : normal, point.getDistance()};
    }
}

// Where a pair of the last step stands against a touch of this one: before it, the same, after.
int Order(const TouchingPair& pair, const Touch& touch)
{
    if (pair.first != touch.first) return pair.first < touch.first ? -1 : 1;
    if (pair.second != touch.second) return pair.second < touch.second ? -1 : 1;
    if (pair.trigger != touch.trigger) return pair.trigger < touch.trigger ? -1 : 1;
    return 0;
}

bool IsGoing(const Collider& collider)
{
    const Object& object = collider.object();
    return collider.IsPendingDestroy() || object.IsPendingDestroy() || !object.ActiveInHierarchy();
}

Collision SeenFrom(Collider& other, const ContactEvent& event, bool fromFirst)
{
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.transform = collision.rigidbody ? &collision.rigidbody->transform() : &other.transform();
    collision.relativeVelocity =
        fromFirst ? event.secondVelocity - event.firstVelocity : event.firstVelocity - event.secondVelocity;
    collision.contactCount = event.contactCount;
    for (std::size_t i = 0; i < event.contactCount; ++i) {
        collision.contacts[i] = event.contacts[i];
        if (!fromFirst) collision.contacts[i].normal = -collision.contacts[i].normal;
    }
    return collision;
}

void Call(ContactListener& listener, const ContactEvent& event, Collider& other, const Collision* collision)
{
    if (event.pair.trigger) {
        switch (event.phase) {
        case ContactPhase::Enter: listener.OnTriggerEnter(other); break;
        case ContactPhase::Stay: listener.OnTriggerStay(other); break;
        case ContactPhase::Exit: listener.OnTriggerExit(other); break;
        }
        return;
    }
    switch (event.phase) {
    case ContactPhase::Enter: listener.OnCollisionEnter(*collision); break;
    case ContactPhase::Stay: listener.OnCollisionStay(*collision); break;
    case ContactPhase::Exit: listener.OnCollisionExit(*collision); break;
    }
}

// Tells one side: the components of its collider's object, then of its body's object.
void TellSide(Collider& self, Collider& other, const ContactEvent& event, bool fromFirst)
{
    if (event.phase != ContactPhase::Exit && IsGoing(other)) return;
    const Rigidbody* body = self.AttachedRigidbody();
    const Object* objects[2] = {&self.object(), body && &body->object() != &self.object() ? &body->object() : nullptr};
    Collision collision;
    bool described = false;
    for (const Object* object : objects) {
        if (!object) continue;
        const auto& components = object->Components();
        // By index: a listener may add components; none goes before the end of the frame.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (IsGoing(self) || object->IsPendingDestroy() || !object->ActiveInHierarchy()) return;
            Component& component = *components[i];
            if (!component.IsActiveAndEnabled() || component.IsPendingDestroy()) continue;
            auto* listener = dynamic_cast<ContactListener*>(&component);
            if (!listener) continue;
            if (!event.pair.trigger && !described) {
                collision = SeenFrom(other, event, fromFirst);
                described = true;
            }
            Call(*listener, event, other, &collision);
        }
    }
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticObject() && second.isStaticObject()) return false;
    const bool dynamic = !first.isStaticOrKinematicObject() || !second.isStaticOrKinematicObject();
    if (!dynamic && !IsTrigger(first) && !IsTrigger(second)) return false;
    const Rigidbody* firstBody;
    const Rigidbody* secondBody;
    const Object* firstOwner;
    const Object* secondOwner;
    OwnerOf(first, firstBody, firstOwner);
    OwnerOf(second, secondBody, secondOwner);
    if (firstOwner == secondOwner) return false;
    return !(firstBody && firstBody == secondBody);
}

void PhysicsWorld::DispatchContacts()
{
    Impl& impl = *impl_;
    std::vector<Touch>& touches = impl.touches;
    touches.clear();
    btCollisionDispatcher& dispatcher = impl.dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold.getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* body0 = manifold.getBody0();
        const btCollisionObject* body1 = manifold.getBody1();
        const bool trigger = IsTrigger(*body0) || IsTrigger(*body1);
        const bool awake = (body0->isActive() && !body0->isStaticObject()) || (body1->isActive() && !body1->isStaticObject());
        const float reach = trigger ? 0.0f : kContactOffset;
        // Mostly one collider on each side: one pair, touching if any point is close enough.
        PhysicsEntry* only0 = OnlyEntry(body0);
        PhysicsEntry* only1 = OnlyEntry(body1);
        if (only0 && only1) {
            bool close = false;
            for (int p = 0; p < points && !close; ++p) close = manifold.getContactPoint(p).getDistance() <= reach;
            if (!close) continue;
            const bool swapped = only1->serial < only0->serial;
            PhysicsEntry* first = swapped ? only1 : only0;
            PhysicsEntry* second = swapped ? only0 : only1;
            touches.push_back({first->serial, second->serial, trigger, awake, swapped, first, second, &manifold});
            continue;
        }
        const std::size_t start = touches.size();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > reach) continue;
            PhysicsEntry* entry0 = EntryAt(body0, point.m_index0);
            PhysicsEntry* entry1 = EntryAt(body1, point.m_index1);
            if (!entry0 || !entry1) continue;
            const bool swapped = entry1->serial < entry0->serial;
            PhysicsEntry* first = swapped ? entry1 : entry0;
            PhysicsEntry* second = swapped ? entry0 : entry1;
            bool known = false;
            for (std::size_t i = start; i < touches.size() && !known; ++i)
                known = touches[i].firstEntry == first && touches[i].secondEntry == second;
            if (!known) touches.push_back({first->serial, second->serial, trigger, awake, swapped, first, second, &manifold});
        }
    }
    // A pair may come from several manifolds (the parts of a body): one touch each.
    std::sort(touches.begin(), touches.end(), [](const Touch& a, const Touch& b) { return a.Before(b); });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        if (kept > 0 && touches[kept - 1].SameAs(touches[i])) {
            touches[kept - 1].awake = touches[kept - 1].awake || touches[i].awake;
            continue;
        }
        touches[kept++] = touches[i];
    }
    touches.resize(kept);

    // The diff against the last step, in pair order.
    const auto queue = [&impl](const TouchingPair& pair, ContactPhase phase, const Touch* touch) {
        ContactEvent& event = impl.events.emplace_back();
        event.pair = pair;
        event.phase = phase;
        if (touch && !pair.trigger) Describe(*touch, event);
    };
    std::vector<TouchingPair>& now = impl.nextTouching;
    now.clear();
    std::size_t last = 0;
    const std::vector<TouchingPair>& before = impl.touching;
    for (const Touch& touch : touches) {
        while (last < before.size() && Order(before[last], touch) < 0) queue(before[last++], ContactPhase::Exit, nullptr);
        if (last < before.size() && Order(before[last], touch) == 0) {
            now.push_back(before[last++]);
            if (touch.trigger || touch.awake) queue(now.back(), ContactPhase::Stay, &touch);
        } else {
            now.push_back({touch.first, touch.second, touch.trigger, touch.firstEntry->collider, touch.secondEntry->collider});
            queue(now.back(), ContactPhase::Enter, &touch);
        }
    }
    while (last < before.size()) queue(before[last++], ContactPhase::Exit, nullptr);
    std::swap(impl.touching, now);
    TellQueuedEvents();
}

void PhysicsWorld::LeaveContacts(PhysicsEntry& entry)
{
    Impl& impl = *impl_;
    bool left = false;
    std::erase_if(impl.touching, [&](const TouchingPair& pair) {
        if (pair.first != entry.serial && pair.second != entry.serial) return false;
        ContactEvent event;
        event.pair = pair;
        event.phase = ContactPhase::Exit;
        impl.events.push_back(event);
        left = true;
        return true;
    });
    if (left) TellQueuedEvents();
}

void PhysicsWorld::TellQueuedEvents()
{
    Impl& impl = *impl_;
    // A collider leaving while an event is told queues its exits behind the others.
    if (impl.dispatching) return;
    impl.dispatching = true;
    for (std::size_t i = 0; i < impl.events.size(); ++i) {
        const ContactEvent event = impl.events[i];
        Collider* first = event.pair.firstCollider.Get();
        Collider* second = event.pair.secondCollider.Get();
        if (!first || !second) continue;
        TellSide(*first, *second, event, true);
        TellSide(*second, *first, event, false);
    }
    impl.events.clear();
    impl.dispatching = false;
}

}  // namespace Zorvikon
