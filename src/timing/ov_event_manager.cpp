/*
 * Keeps each registration in two indexes that share one entry: by tag for raising events, by
 * target for finding and removing an owner's handlers. AddEvent fills both, the remove calls only
 * mark and queue an entry, and Update takes it out of both. Until Update runs, a removed entry
 * stays findable, which is what lets AddEvent revive it.
 */
#include "timing/ov_event_manager.hpp"

#include <algorithm>

#include "engine/platform/log.hpp"

namespace Orvek {

void OVEventEntry::Init(const std::string& Tag, const void* Target, const OVEventHandler& Handler) {
  tag = Tag;
  target = Target;
  func = Handler;
}

void OVEventEntry::Destory() {
  func = nullptr;
  isDirty = false;
}

// Also answers entries marked for removal, so callers must check isDirty themselves.
std::shared_ptr<OVEventEntry> OVEventManager::findEntry(const std::string& tag, const void* target) const {
  auto it = m_targetMaps.find(target);
  if (it == m_targetMaps.end()) return nullptr;
  for (auto e = it->second.rbegin(); e != it->second.rend(); ++e)
    if ((*e)->tag == tag) return *e;
  return nullptr;
}

void OVEventManager::AddEvent(const std::string& tag, const OVEventHandler& handler, const void* target) {
  if (!target) {
    engine::LogError("OVEventManager: event '" + tag + "' needs a target object; not added");
    return;
  }
  // May create an empty list, but an empty list holds no match, so the branch below fills it at
  // once.
  EntryList& own = m_targetMaps[target];
  auto found = std::find_if(own.rbegin(), own.rend(), [&](const auto& e) { return e->tag == tag; });
  if (found == own.rend()) {
    auto entry = std::make_shared<OVEventEntry>();
    entry->Init(tag, target, handler);
    m_tagMaps[tag].push_back(entry);
    own.push_back(entry);
  } else if ((*found)->isDirty) {
    (*found)->isDirty = false;  // revived with its first handler
    // Must leave the queue too, or the next Update would take out the revived entry.
    std::erase(m_removeList, *found);
  }
}

void OVEventManager::markRemoved(const std::shared_ptr<OVEventEntry>& entry) {
  entry->isDirty = true;
  m_removeList.push_back(entry);
  m_isRemoveDirty = true;
}

void OVEventManager::RemoveEvent(const std::string& tag, const void* target) {
  std::shared_ptr<OVEventEntry> entry = findEntry(tag, target);
  // The isDirty check keeps an entry from being queued twice.
  if (entry && !entry->isDirty) markRemoved(entry);
}

void OVEventManager::RemoveAllEvent(const void* target) {
  auto it = m_targetMaps.find(target);
  if (it == m_targetMaps.end()) return;
  const EntryList& own = it->second;
  // Marking changes only the flag and the queue, so `own` can be walked meanwhile.
  for (auto e = own.rbegin(); e != own.rend(); ++e)
    if (!(*e)->isDirty) markRemoved(*e);
}

void OVEventManager::ExecuteEvent(const std::string& tag, const OVEventArgs& args) {
  auto it = m_tagMaps.find(tag);
  if (it == m_tagMaps.end()) return;
  // Tag lists are never erased, so the reference stays valid while handlers add entries; those
  // land behind the walk. Holding each entry keeps it alive while its handler runs.
  const EntryList& list = it->second;
  for (std::size_t i = list.size(); i-- > 0;) {
    if (i >= list.size()) continue;  // a handler ran Update and the list shrank
    const std::shared_ptr<OVEventEntry> entry = list[i];
    // The mark is read when the walk reaches the entry, so a handler can still stop one that has
    // not run yet.
    if (!entry->isDirty) entry->Execute(args);
  }
}

void OVEventManager::Update() {
  if (!m_isRemoveDirty) return;
  const EntryList removing = std::move(m_removeList);
  m_removeList.clear();
  m_isRemoveDirty = false;
  for (auto e = removing.rbegin(); e != removing.rend(); ++e) {
    const std::shared_ptr<OVEventEntry>& entry = *e;
    auto byTag = m_tagMaps.find(entry->tag);
    auto byTarget = m_targetMaps.find(entry->target);
    if (byTag == m_tagMaps.end() || byTarget == m_targetMaps.end()) continue;
    _arrRemoveItem(byTag->second, entry);
    // `removing` still holds the entry, so it outlives its removal from both lists and can be
    // cleared below.
    _arrRemoveItem(byTarget->second, entry);
    if (byTarget->second.empty()) m_targetMaps.erase(byTarget);
    entry->Destory();
  }
}

void OVEventManager::_arrRemoveItem(EntryList& arr, const std::shared_ptr<OVEventEntry>& item) {
  // The last entry takes the removed one's place; order within a list is not kept.
  auto it = std::find(arr.begin(), arr.end(), item);
  if (it == arr.end()) return;
  *it = arr.back();
  // Removing A from [A, B, C] leaves [C, B].
  arr.pop_back();
}

}  // namespace Orvek
