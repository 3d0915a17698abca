#pragma once
// A config table of records with two keys, the pair unique, loaded once from a JSON text asset. A
// repeated pair stops loading at once (Init answers false; the records before it stay). A
// concrete table derives from it with itself as TManager. C++20 has no two-argument subscript,
// so the two-key indexer is the call operator: table(key1, key2).

#include <map>
#include <optional>
#include <string>

#include "core/singleton.hpp"
#include "data/cfg_table_text.hpp"

namespace Orvek {

template <class TManager, class TKey1, class TKey2, class TItem>
class CCfg2KeyMgrTemplate : public OVSingleton<TManager> {
 public:
  using Group = std::map<TKey2, TItem>;
  using Table = std::map<TKey1, Group>;

  virtual const Table& ItemTable() const { return m_ItemTable; }
  // True when loaded; refused (logged) without text or when the table is loaded already.
  virtual bool Init(const std::optional<std::string>& text) {
    if (!cfg_table::MayInit(text, !m_ItemTable.empty())) return false;
    m_ItemTable.clear();
    auto records = cfg_table::ParseRecords<TItem>(*text, typeid(TManager));
    if (!records) return false;
    for (TItem& item : *records) {
      const TKey1 key1 = item.GetKey1();
      const TKey2 key2 = item.GetKey2();
      Group& group = m_ItemTable[key1];
      if (group.contains(key2)) {
        engine::LogError(cfg_table::kMultiKey2);
        return false;
      }
      group.emplace(key2, std::move(item));
    }
    return true;
  }
  // Null for a pair not in the table.
  virtual const TItem* GetConfig(const TKey1& key1, const TKey2& key2) const {
    const Group* group = GetGroup(key1);
    if (!group) return nullptr;
    auto it = group->find(key2);
    return it == group->end() ? nullptr : &it->second;
  }
  // Null for a first key not in the table.
  virtual const Group* GetGroup(const TKey1& key1) const {
    auto it = m_ItemTable.find(key1);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  virtual bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
  virtual const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }
  virtual const TItem* operator()(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2); }

  // Empties the table so that Init loads again: a new run of the game in the same process.
  void Clear() { m_ItemTable.clear(); }

 protected:
  CCfg2KeyMgrTemplate() = default;
  Table m_ItemTable;
};

}  // namespace Orvek
