#pragma once
// Search, projection and ordering over plain arrays with callbacks.
//
//   auto cheap = ArrayHelper::FindAll(goods, [](const GoodsData& g) { return g.price < 10; });
//   ArrayHelper::OrderBy(levels, [](const LevelData& l) { return l.level; });

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/log.hpp"

class ArrayHelper {
  // The key type a handler answers for an element.
  template <class T, class F>
  using KeyOf = std::remove_cvref_t<std::invoke_result_t<const F&, const T&>>;

 public:
  template <class T>
  using FindHandler = std::function<bool(const T& item)>;
  template <class T, class TKey>
  using SelectHandler = std::function<TKey(const T& sourceObj)>;

  // The first element the handler accepts; T{} when none does.
  template <class T>
  static T Find(const std::vector<T>& array, const std::type_identity_t<FindHandler<T>>& handler) {
    for (const T& item : array)
      if (handler(item)) return item;
    return T{};
  }

  // Every element the handler accepts, in order; nothing (not an empty array) when none does.
  template <class T>
  static std::optional<std::vector<T>> FindAll(const std::vector<T>& array,
                                               const std::type_identity_t<FindHandler<T>>& handler) {
    std::vector<T> found;
    for (const T& item : array)
      if (handler(item)) found.push_back(item);
    if (found.empty()) return std::nullopt;
    return found;
  }

  template <class T, class F, class TKey = KeyOf<T, F>>
  static std::vector<TKey> Select(const std::vector<T>& array, const F& handler) {
    std::vector<TKey> keys;
    keys.reserve(array.size());
    for (const T& item : array) keys.push_back(handler(item));
    return keys;
  }

  // The element with the greatest (smallest) key, the earliest of equal ones. The array must not
  // be empty; an empty one logs an error and answers T{}.
  template <class T, class F>
  static T Max(const std::vector<T>& array, const F& handler) {
    return Extreme(array, handler, [](const auto& key, const auto& best) { return best < key; });
  }
  template <class T, class F>
  static T Min(const std::vector<T>& array, const F& handler) {
    return Extreme(array, handler, [](const auto& key, const auto& best) { return key < best; });
  }

  // In place, by ascending (descending) key: each position in turn is exchanged with every later
  // one whose key belongs before it. Keys are asked for afresh at every comparison; equal keys
  // never swap with each other, but the order overall is not stable.
  template <class T, class F>
  static void OrderBy(std::vector<T>& array, const F& handler) {
    ExchangeSort(array, [&](const T& a, const T& b) { return handler(b) < handler(a); });
  }
  template <class T, class F>
  static void OrderByDescending(std::vector<T>& array, const F& handler) {
    ExchangeSort(array, [&](const T& a, const T& b) { return handler(a) < handler(b); });
  }

 private:
  template <class T, class F, class Better>
  static T Extreme(const std::vector<T>& array, const F& handler, Better better) {
    if (array.empty()) {
      engine::LogError("ArrayHelper: Max or Min of an empty array");
      return T{};
    }
    std::size_t best = 0;
    KeyOf<T, F> bestKey = handler(array[0]);
    for (std::size_t i = 1; i < array.size(); ++i) {
      KeyOf<T, F> key = handler(array[i]);
      if (better(key, bestKey)) {
        best = i;
        bestKey = std::move(key);
      }
    }
    return array[best];
  }

  template <class T, class OutOfOrder>
  static void ExchangeSort(std::vector<T>& array, OutOfOrder outOfOrder) {
    for (std::size_t i = 0; i + 1 < array.size(); ++i)
      for (std::size_t j = i + 1; j < array.size(); ++j)
        if (outOfOrder(array[i], array[j])) std::swap(array[i], array[j]);
  }
};
