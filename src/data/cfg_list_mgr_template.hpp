#pragma once
// A config table read by position, records in file order, loaded once from a JSON text asset. A
// concrete table derives from it with itself as TManager.

#include <optional>
#include <string>
#include <vector>

#include "core/singleton.hpp"
#include "data/cfg_table_text.hpp"

namespace Orvek {

template <class TManager, class TItem>
class CCfgListMgrTemplate : public OVSingleton<TManager> {
 public:
  using Table = std::vector<TItem>;

  virtual const Table& ItemTable() const { return m_ItemTable; }
  // True when loaded; refused (logged) without text or when the table is loaded already.
  virtual bool Init(const std::optional<std::string>& text) {
    if (!cfg_table::MayInit(text, !m_ItemTable.empty())) return false;
    m_ItemTable.clear();
    auto records = cfg_table::ParseRecords<TItem>(*text, typeid(TManager));
    if (!records) return false;
    m_ItemTable = std::move(*records);
    return true;
  }
  // Null for a position outside the table.
  virtual const TItem* operator[](std::size_t index) const {
    return index < m_ItemTable.size() ? &m_ItemTable[index] : nullptr;
  }

  // Empties the table so that Init loads again: a new run of the game in the same process.
  void Clear() { m_ItemTable.clear(); }

 protected:
  CCfgListMgrTemplate() = default;
  Table m_ItemTable;
};

}  // namespace Orvek
