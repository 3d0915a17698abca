#pragma once
// The event bus: handlers registered for a text tag on behalf of an owner (the target). Removal
// marks an entry at once (it is no longer called) and takes it out at the next Update, so a
// handler may add or remove registrations while its tag is being raised.

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/call_back.hpp"

namespace Orvek {

using OVEventArgs = std::vector<std::any>;
using OVEventHandler = CallBack2<const std::string&, const OVEventArgs&>;

class OVEventEntry {
 public:
  std::string tag;
  const void* target = nullptr;
  OVEventHandler func;
  bool isDirty = false;  // marked for removal

  void Init(const std::string& Tag, const void* Target, const OVEventHandler& Handler);
  void Execute(const OVEventArgs& args) const { func(tag, args); }
  void Destory();  // forgets the handler and clears the mark
};

class OVEventManager {
 public:
  // The shared manager, installed at start-up.
  static inline std::unique_ptr<OVEventManager> SP;

  OVEventManager() = default;
  OVEventManager(const OVEventManager&) = delete;
  OVEventManager& operator=(const OVEventManager&) = delete;

  // One registration per (tag, target): adding again keeps the first handler, and revives it when
  // it was removed since the last Update.
  void AddEvent(const std::string& tag, const OVEventHandler& handler, const void* target);
  void RemoveEvent(const std::string& tag, const void* target);
  void RemoveAllEvent(const void* target);
  // Calls the tag's handlers now, the newest first.
  void ExecuteEvent(const std::string& tag, const OVEventArgs& args);
  // Carries out the removals marked since the last call; once per frame.
  void Update();

 private:
  using EntryList = std::vector<std::shared_ptr<OVEventEntry>>;
  std::shared_ptr<OVEventEntry> findEntry(const std::string& tag, const void* target) const;
  void markRemoved(const std::shared_ptr<OVEventEntry>& entry);
  static void _arrRemoveItem(EntryList& arr, const std::shared_ptr<OVEventEntry>& item);

  std::unordered_map<const void*, EntryList> m_targetMaps;
  std::unordered_map<std::string, EntryList> m_tagMaps;
  EntryList m_removeList;
  bool m_isRemoveDirty = false;
};

}  // namespace Orvek
