#pragma once
// A config table whose key groups several records (in file order), loaded once from a JSON text
// asset. A concrete table derives from it with itself as TManager.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.hpp"
#include "data/cfg_table_text.hpp"

namespace Orvek {

template <class TManager, class TKey1, class TItem>
class CCfg1GroupMgrTemplate : public OVSingleton<TManager> {
 public:
  using Group = std::vector<TItem>;
  using Table = std::map<TKey1, Group>;

  virtual const Table& ItemTable() const { return m_ItemTable; }
  // True when loaded; refused (logged) without text or when the table is loaded already.
  virtual bool Init(const std::optional<std::string>& text) {
    if (!cfg_table::MayInit(text, !m_ItemTable.empty())) return false;
    m_ItemTable.clear();
    auto records = cfg_table::ParseRecords<TItem>(*text, typeid(TManager));
    if (!records) return false;
    for (TItem& item : *records) {
      const TKey1 key = item.GetKey1();
      m_ItemTable[key].push_back(std::move(item));
    }
    return true;
  }
  // Null for a key not in the table.
  virtual const Group* GetGroup(const TKey1& key1) const {
    auto it = m_ItemTable.find(key1);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  virtual const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }

  // Empties the table so that Init loads again: a new run of the game in the same process.
  void Clear() { m_ItemTable.clear(); }

 protected:
  CCfg1GroupMgrTemplate() = default;
  Table m_ItemTable;
};

}  // namespace Orvek
