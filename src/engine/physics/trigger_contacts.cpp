/*
 * Finds the touching collider pairs at each step and tells both objects' trigger listeners what
 * changed since the step before. Step matches new contacts to the stored ones by a key made of the
 * two collider addresses, then sends exits, enters and stays in that order. InstallTriggerContacts
 * hooks Step into the world's Triggers phase.
 */
#include "engine/physics/trigger_contacts.hpp"

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/collider_registry.hpp"
#include "engine/physics/trigger_listener.hpp"

namespace engine {
namespace {

enum class Notice { Enter, Stay, Exit };

struct Candidate {
  BoxCollider2D* collider;
  const Rigidbody2D* body;
  BoxCorners corners;
};

using Key = std::pair<const void*, const void*>;

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    const std::size_t h = std::hash<const void*>{}(k.first);
    return h ^ (std::hash<const void*>{}(k.second) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
  }
};

Key KeyOf(const TriggerContacts::Contact& c) { return {c.keyLow, c.keyHigh}; }

bool Touches(const Candidate& p, const Candidate& q) {
  // Colliders of one body never touch each other, nor do two without a body.
  if (p.body == q.body) return false;
  // One trigger in the pair is enough; two solid colliders produce no contact.
  if (!p.collider->isTrigger && !q.collider->isTrigger) return false;
  return BoxesOverlap(p.corners, q.corners);
}

TriggerContacts::Contact MakeContact(BoxCollider2D* a, BoxCollider2D* b) {
  TriggerContacts::Contact c{a, b, &a->gameObject(), &b->gameObject(), a, b};
  // Puts the lower address first, so a pair found as (a, b) in one step and (b, a) in the next has
  // the same key. std::less orders unrelated pointers consistently, which plain < does not
  // promise.
  if (std::less<const void*>{}(c.keyHigh, c.keyLow)) std::swap(c.keyLow, c.keyHigh);
  return c;
}

// Callbacks may destroy anything, even flush the destroys: hold handles, check before each call.
void Notify(const Ref<GameObject>& self, const Ref<GameObject>& other, Notice notice) {
  if (!self) return;
  // Listeners are gathered before any is called, because a callback may change the component list
  // being walked.
  std::vector<std::pair<Ref<Component>, TriggerListener*>> listeners;
  for (const auto& c : self->components())
    if (auto* l = dynamic_cast<TriggerListener*>(c.get())) listeners.emplace_back(c.get(), l);
  for (auto& [component, listener] : listeners) {
    if (!component) continue;
    GameObject* o = other.get();
    if (notice == Notice::Exit) {
      // An exit is delivered even when the other object is gone, and the listener then gets null.
      // Enter and Stay pass a reference, so they stop instead.
      listener->OnTriggerExit2D(o);
    } else {
      if (!o) return;
      if (notice == Notice::Enter) listener->OnTriggerEnter2D(*o);
      else listener->OnTriggerStay2D(*o);
    }
  }
}

void NotifyBoth(const TriggerContacts::Contact& c, Notice notice) {
  Notify(c.objectA, c.objectB, notice);
  Notify(c.objectB, c.objectA, notice);
}

}  // namespace

std::vector<TriggerContacts::Contact> TriggerContacts::FindContacts() const {
  const auto& colliders = ColliderRegistry::EnabledIn(world_);
  std::vector<Candidate> candidates;
  candidates.reserve(colliders.size());
  // Body and corners are worked out once per collider rather than once per pair: 4 colliders need
  // 4 candidates but 6 pair tests.
  for (BoxCollider2D* c : colliders)
    candidates.push_back({c, c->attachedRigidbody(), c->WorldCorners()});
  std::vector<Contact> found;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    for (std::size_t j = i + 1; j < candidates.size(); ++j)
      if (Touches(candidates[i], candidates[j]))
        found.push_back(MakeContact(candidates[i].collider, candidates[j].collider));
  return found;
}

void TriggerContacts::Step() {
  // Deliver from local copies: a callback may even run a nested step, replacing contacts_.
  const std::vector<Contact> previous = std::move(contacts_);
  const std::vector<Contact> current = FindContacts();
  // Stored before any callback runs, so a nested step compares against this step's contacts.
  contacts_ = current;

  std::unordered_map<Key, std::size_t, KeyHash> previousIndex;
  for (std::size_t i = 0; i < previous.size(); ++i) previousIndex.emplace(KeyOf(previous[i]), i);
  std::vector<bool> kept(previous.size(), false);
  std::vector<bool> stayed(current.size(), false);
  for (std::size_t i = 0; i < current.size(); ++i) {
    auto it = previousIndex.find(KeyOf(current[i]));
    // Same addresses are the same pair only while the old handles are alive.
    if (it != previousIndex.end() && previous[it->second].a && previous[it->second].b) {
      kept[it->second] = true;
      stayed[i] = true;
    }
  }

  // If the previous step had pairs P and Q and this one has Q and R, P exits, R enters and Q
  // stays. A pair whose old handles died gets an exit, and an enter if its addresses are in
  // contact again.
  for (std::size_t i = 0; i < previous.size(); ++i)
    if (!kept[i]) NotifyBoth(previous[i], Notice::Exit);
  for (std::size_t i = 0; i < current.size(); ++i)
    if (!stayed[i]) NotifyBoth(current[i], Notice::Enter);
  for (std::size_t i = 0; i < current.size(); ++i)
    if (stayed[i]) NotifyBoth(current[i], Notice::Stay);
}

World::SystemId InstallTriggerContacts(World& world) {
  auto contacts = std::make_shared<TriggerContacts>(world);
  // The lambda's shared pointer keeps the contact state alive between frames for as long as the
  // callable exists.
  return world.AddSystem(FramePhase::Triggers, [contacts] { contacts->Step(); });
}

}  // namespace engine
