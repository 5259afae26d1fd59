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

// How fast a side came into the step: a dynamic body as the step began (the solver has
// since stopped it), a kinematic one as it moves through the step.
glm::vec3 VelocityOf(const btCollisionObject* object)
{
    if (object->getUserIndex() == kBodyEntry) return static_cast<const BodyEntry*>(object->getUserPointer())->velocityBefore;
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? FromBullet(body->getLinearVelocity()) : glm::vec3(0.0f);
}

// One pair touching after this step, with what the first side sees of it.
struct Touch {
    TouchingPair pair;
    bool awake = false;  // either side still moving: a sleeping pair tells no stay
    glm::vec3 firstVelocity{0.0f};
    glm::vec3 secondVelocity{0.0f};
    std::array<ContactPoint, Collision::kMaxContacts> contacts{};
    std::size_t contactCount = 0;
};

void AddPoint(Touch& touch, const ContactPoint& point)
{
    if (touch.contactCount < touch.contacts.size()) touch.contacts[touch.contactCount++] = point;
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
    std::vector<Touch> touches;
    btCollisionDispatcher& dispatcher = impl.dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* body0 = manifold.getBody0();
        const btCollisionObject* body1 = manifold.getBody1();
        const bool trigger = IsTrigger(*body0) || IsTrigger(*body1);
        const float reach = trigger ? 0.0f : kContactOffset;
        const std::size_t start = touches.size();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > reach) continue;
            PhysicsEntry* entry0 = EntryAt(body0, point.m_index0);
            PhysicsEntry* entry1 = EntryAt(body1, point.m_index1);
            if (!entry0 || !entry1) continue;
            const bool swap = entry1->serial < entry0->serial;
            PhysicsEntry* first = swap ? entry1 : entry0;
            PhysicsEntry* second = swap ? entry0 : entry1;
            auto found = std::find_if(touches.begin() + static_cast<std::ptrdiff_t>(start), touches.end(),
                                      [&](const Touch& touch) { return touch.pair.first == first->serial && touch.pair.second == second->serial; });
            if (found == touches.end()) {
                Touch touch;
                touch.pair = {first->serial, second->serial, trigger, first->collider, second->collider};
                touch.awake = (body0->isActive() && !body0->isStaticObject()) ||
                              (body1->isActive() && !body1->isStaticObject());
                touch.firstVelocity = VelocityOf(swap ? body1 : body0);
                touch.secondVelocity = VelocityOf(swap ? body0 : body1);
                touches.push_back(touch);
                found = touches.end() - 1;
            }
            // Bullet's normal points from body1 towards body0.
            const glm::vec3 normal = FromBullet(point.m_normalWorldOnB);
            AddPoint(*found, {(FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
                              swap ? -normal : normal, point.getDistance()});
        }
    }
    // A pair may come from several manifolds (the parts of a body): one touch each.
    std::sort(touches.begin(), touches.end(), [](const Touch& a, const Touch& b) { return a.pair.Before(b.pair); });
    std::vector<Touch> merged;
    merged.reserve(touches.size());
    for (const Touch& touch : touches) {
        if (!merged.empty() && merged.back().pair.SameAs(touch.pair)) {
            merged.back().awake = merged.back().awake || touch.awake;
            for (std::size_t i = 0; i < touch.contactCount; ++i) AddPoint(merged.back(), touch.contacts[i]);
            continue;
        }
        merged.push_back(touch);
    }

    // The diff against the last step, in pair order.
    const auto queue = [&impl](const TouchingPair& pair, ContactPhase phase, const Touch* touch) {
        ContactEvent event;
        event.pair = pair;
        event.phase = phase;
        if (touch) {
            event.firstVelocity = touch->firstVelocity;
            event.secondVelocity = touch->secondVelocity;
            event.contacts = touch->contacts;
            event.contactCount = touch->contactCount;
        }
        impl.events.push_back(event);
    };
    std::vector<TouchingPair> now;
    now.reserve(merged.size());
    std::size_t last = 0;
    for (const Touch& touch : merged) {
        while (last < impl.touching.size() && impl.touching[last].Before(touch.pair))
            queue(impl.touching[last++], ContactPhase::Exit, nullptr);
        if (last < impl.touching.size() && impl.touching[last].SameAs(touch.pair)) {
            ++last;
            if (touch.pair.trigger || touch.awake) queue(touch.pair, ContactPhase::Stay, &touch);
        } else {
            queue(touch.pair, ContactPhase::Enter, &touch);
        }
        now.push_back(touch.pair);
    }
    while (last < impl.touching.size()) queue(impl.touching[last++], ContactPhase::Exit, nullptr);
    impl.touching = std::move(now);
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
