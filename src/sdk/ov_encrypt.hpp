#pragma once
// XXTEA (Corrected Block TEA) under a 128-bit key, with a trailing length word so decryption
// restores the exact plaintext length; plus the standard Base64 forms. The plugin SDK's config
// assets are decrypted with it. Text arguments and results are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvek {

class OVEncrypt {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static Bytes Encrypt(const Bytes& data, const Bytes& key);
  static Bytes Encrypt(const std::string& data, const Bytes& key);
  static Bytes Encrypt(const Bytes& data, const std::string& key);
  static Bytes Encrypt(const std::string& data, const std::string& key);

  static std::string EncryptToBase64String(const Bytes& data, const Bytes& key);
  static std::string EncryptToBase64String(const std::string& data, const Bytes& key);
  static std::string EncryptToBase64String(const Bytes& data, const std::string& key);
  static std::string EncryptToBase64String(const std::string& data, const std::string& key);

  // Nothing when the length word does not fit (wrong key or damaged data).
  static std::optional<Bytes> Decrypt(const Bytes& data, const Bytes& key);
  static std::optional<Bytes> Decrypt(const Bytes& data, const std::string& key);
  // Nothing also when `data` is not Base64.
  static std::optional<Bytes> DecryptBase64String(const std::string& data, const Bytes& key);
  static std::optional<Bytes> DecryptBase64String(const std::string& data, const std::string& key);
  static std::optional<std::string> DecryptToString(const Bytes& data, const Bytes& key);
  static std::optional<std::string> DecryptToString(const Bytes& data, const std::string& key);
  static std::optional<std::string> DecryptBase64StringToString(const std::string& data, const Bytes& key);
  static std::optional<std::string> DecryptBase64StringToString(const std::string& data, const std::string& key);

  // RFC 4648 alphabet with padding, no line breaks.
  static std::string ToBase64(const Bytes& data);
  static std::optional<Bytes> FromBase64(const std::string& text);

  static constexpr std::uint32_t delta = 0x9E3779B9;

 private:
  using Words = std::vector<std::uint32_t>;
  static Bytes utf8(const std::string& text) { return Bytes(text.begin(), text.end()); }
  static std::uint32_t MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p,
                          std::uint32_t e, const Words& k);
  static Words Encrypt(Words v, const Words& k);
  static Words Decrypt(Words v, const Words& k);
  static Words FixKey(const Bytes& key);
  static Words ToUInt32Array(const Bytes& data, bool includeLength);
  static std::optional<Bytes> ToByteArray(const Words& data, bool includeLength);

  friend struct OVEncryptBlockAccess;  // lets the tests check the bare block step
};

}  // namespace Orvek
