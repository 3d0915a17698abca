#pragma once
// What a config table's record class implements: a marker, and the one or two keys the table
// managers file it under.

namespace Orvek {

class ITabItem {
 public:
  virtual ~ITabItem() = default;
};

template <class TKey1>
class ITabItemWith1Key : public ITabItem {
 public:
  virtual TKey1 GetKey1() const = 0;
};

template <class TKey1, class TKey2>
class ITabItemWith2Key : public ITabItemWith1Key<TKey1> {
 public:
  virtual TKey2 GetKey2() const = 0;
};

}  // namespace Orvek
