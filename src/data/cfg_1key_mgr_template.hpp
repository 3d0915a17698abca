#pragma once
// A config table of records with one unique key, loaded once from a JSON text asset. A concrete
// table derives from it with itself as TManager:
//   class ChannelInfoVoCfgMgr : public Orvek::CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo> {...};
// Of two records with one key the first stays (the repeat is logged and loading goes on).

#include <map>
#include <optional>
#include <string>

#include "core/singleton.hpp"
#include "data/cfg_table_text.hpp"

namespace Orvek {

template <class TManager, class TKey, class TItem>
class CCfg1KeyMgrTemplate : public OVSingleton<TManager> {
 public:
  using Table = std::map<TKey, TItem>;

  virtual const Table& ItemTable() const { return m_ItemTable; }
  // True when loaded; refused (logged) without text or when the table is loaded already.
  virtual bool Init(const std::optional<std::string>& text) {
    if (!cfg_table::MayInit(text, !m_ItemTable.empty())) return false;
    m_ItemTable.clear();
    auto records = cfg_table::ParseRecords<TItem>(*text, typeid(TManager));
    if (!records) return false;
    for (TItem& item : *records) {
      const TKey key = item.GetKey1();
      if (m_ItemTable.contains(key)) {
        engine::LogError(cfg_table::kMultiKey);
        continue;
      }
      m_ItemTable.emplace(key, std::move(item));
    }
    return true;
  }
  // Null for a key not in the table.
  virtual const TItem* GetConfig(const TKey& key) const {
    auto it = m_ItemTable.find(key);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  virtual bool Has(const TKey& key) const { return m_ItemTable.contains(key); }
  virtual const TItem* operator[](const TKey& key) const { return GetConfig(key); }

  // Empties the table so that Init loads again: a new run of the game in the same process.
  void Clear() { m_ItemTable.clear(); }

 protected:
  CCfg1KeyMgrTemplate() = default;
  Table m_ItemTable;
};

}  // namespace Orvek
