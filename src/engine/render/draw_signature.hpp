#pragma once
// A fingerprint of what a frame would draw: everything that decides the pixels (positions,
// colours, sprites, texts) is folded in, in drawing order. Two frames with the same fingerprint
// look the same, so the second need not be drawn or presented.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

class DrawSignature {
 public:
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * kPrime;  // FNV-1a
  }
  template <class T>
    requires std::is_trivially_copyable_v<T>
  DrawSignature& Add(const T& value) {
    AddBytes(&value, sizeof value);
    return *this;
  }
  DrawSignature& Add(std::string_view text) {
    Add(text.size());
    AddBytes(text.data(), text.size());
    return *this;
  }
  std::uint64_t value() const { return value_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
