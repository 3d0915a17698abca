/*
 * Encrypts and decrypts byte strings with XXTEA and converts them to and from Base64. The text and
 * Base64 overloads all lead to the two byte versions of Encrypt and Decrypt. Encrypting packs the
 * bytes into 32-bit words, appends the length, runs the block cipher and unpacks the words;
 * decrypting does the same backwards and checks the length at the end. The functions share no
 * mutable state, and failures come back as an empty optional.
 */
#include "sdk/ov_encrypt.hpp"

#include <string_view>

namespace Orvek {

namespace {
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  const std::size_t at = kBase64.find(c);
  // The padding sign '=' is not in the alphabet, so it gives -1 like other foreign characters.
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace

std::uint32_t OVEncrypt::MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p,
                            std::uint32_t e, const Words& k) {
  // Shifts bind tighter than ^, so the first part reads (z >> 5) ^ (y << 2). The key index (p & 3)
  // ^ e stays within 0 to 3, which is why k needs four words.
  return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

OVEncrypt::Words OVEncrypt::Encrypt(Words v, const Words& k) {
  const std::uint32_t n = static_cast<std::uint32_t>(v.size());
  // The cipher mixes each word with its neighbours and needs at least two; shorter input comes
  // back unchanged.
  if (n < 2) return v;
  std::uint32_t z = v[n - 1], y = 0, sum = 0;
  // Short blocks get more rounds: 2 words give 6 + 26 = 32, 52 words give 7, and above 52 it stays
  // at 6.
  for (std::uint32_t q = 6 + 52 / n; q > 0; --q) {
    sum += delta;
    const std::uint32_t e = (sum >> 2) & 3;
    std::uint32_t p = 0;
    for (; p < n - 1; ++p) {
      y = v[p + 1];
      z = v[p] += MX(sum, y, z, p, e, k);
    }
    // The last word takes the first as its right neighbour, closing the ring. The loop has left p
    // at n - 1, which MX needs for the key index.
    y = v[0];
    z = v[n - 1] += MX(sum, y, z, p, e, k);
  }
  return v;
}

OVEncrypt::Words OVEncrypt::Decrypt(Words v, const Words& k) {
  const std::uint32_t n = static_cast<std::uint32_t>(v.size());
  if (n < 2) return v;
  std::uint32_t z = 0, y = v[0];
  // Starts from the sum Encrypt ended with, modulo 2^32, and steps back to 0. As delta is odd, the
  // sum cannot reach 0 before the rounds are used up.
  for (std::uint32_t sum = (6 + 52 / n) * delta; sum != 0; sum -= delta) {
    const std::uint32_t e = (sum >> 2) & 3;
    std::uint32_t p = n - 1;
    // Words are undone from last to first, the reverse of Encrypt, so that each step sees the same
    // neighbours as when the word was encrypted.
    for (; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= MX(sum, y, z, p, e, k);
    }
    z = v[n - 1];
    y = v[0] -= MX(sum, y, z, p, e, k);
  }
  return v;
}

OVEncrypt::Words OVEncrypt::FixKey(const Bytes& key) {
  // The cipher takes exactly 16 key bytes: a longer key is cut, so bytes after the 16th have no
  // effect, and a shorter one is filled with zeros.
  Bytes fixed(16, 0);
  for (std::size_t i = 0; i < fixed.size() && i < key.size(); ++i) fixed[i] = key[i];
  return ToUInt32Array(fixed, false);
}

OVEncrypt::Words OVEncrypt::ToUInt32Array(const Bytes& data, bool includeLength) {
  Words words((data.size() + 3) / 4 + (includeLength ? 1 : 0), 0);
  // The lowest byte comes first: bytes 01 02 03 04 05 become 0x04030201 and 0x00000005, and with
  // includeLength a third word holding 5. ToByteArray must use the same order.
  for (std::size_t i = 0; i < data.size(); ++i) words[i / 4] |= std::uint32_t{data[i]} << (8 * (i % 4));
  if (includeLength) words.back() = static_cast<std::uint32_t>(data.size());
  return words;
}

std::optional<OVEncrypt::Bytes> OVEncrypt::ToByteArray(const Words& data, bool includeLength) {
  const std::int64_t m = 4 * static_cast<std::int64_t>(data.size());
  std::int64_t length = m;
  if (includeLength) {
    length = static_cast<std::int32_t>(data.back());
    // The data fills all words but the last, with at most 3 bytes of filler. For 3 words m is 12,
    // so only lengths 5 to 8 fit. The test against 0 matters for a single word, where the lower
    // bound is -3.
    if (length < m - 7 || length > m - 4 || length < 0) return std::nullopt;
  }
  Bytes bytes(static_cast<std::size_t>(length));
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(data[i / 4] >> (8 * (i % 4)));
  return bytes;
}

OVEncrypt::Bytes OVEncrypt::Encrypt(const Bytes& data, const Bytes& key) {
  // Empty data stays empty in both directions. Anything longer gives at least two words with the
  // length, enough for the cipher to run.
  if (data.empty()) return data;
  // Without includeLength ToByteArray has no failing path, so the optional always holds a value.
  // The output is whole words: 5 bytes become 12.
  return *ToByteArray(Encrypt(ToUInt32Array(data, true), FixKey(key)), false);
}
OVEncrypt::Bytes OVEncrypt::Encrypt(const std::string& data, const Bytes& key) { return Encrypt(utf8(data), key); }
OVEncrypt::Bytes OVEncrypt::Encrypt(const Bytes& data, const std::string& key) { return Encrypt(data, utf8(key)); }
OVEncrypt::Bytes OVEncrypt::Encrypt(const std::string& data, const std::string& key) {
  return Encrypt(utf8(data), utf8(key));
}

std::string OVEncrypt::EncryptToBase64String(const Bytes& data, const Bytes& key) { return ToBase64(Encrypt(data, key)); }
std::string OVEncrypt::EncryptToBase64String(const std::string& data, const Bytes& key) {
  return ToBase64(Encrypt(data, key));
}
std::string OVEncrypt::EncryptToBase64String(const Bytes& data, const std::string& key) {
  return ToBase64(Encrypt(data, key));
}
std::string OVEncrypt::EncryptToBase64String(const std::string& data, const std::string& key) {
  return ToBase64(Encrypt(data, key));
}

// The empty check also protects ToByteArray, which reads the last word. Input that is not a
// multiple of 4 bytes is filled with zeros to a whole word.
std::optional<OVEncrypt::Bytes> OVEncrypt::Decrypt(const Bytes& data, const Bytes& key) {
  if (data.empty()) return data;
  return ToByteArray(Decrypt(ToUInt32Array(data, false), FixKey(key)), true);
}
std::optional<OVEncrypt::Bytes> OVEncrypt::Decrypt(const Bytes& data, const std::string& key) {
  return Decrypt(data, utf8(key));
}

std::optional<OVEncrypt::Bytes> OVEncrypt::DecryptBase64String(const std::string& data, const Bytes& key) {
  std::optional<Bytes> bytes = FromBase64(data);
  if (!bytes) return std::nullopt;
  return Decrypt(*bytes, key);
}
std::optional<OVEncrypt::Bytes> OVEncrypt::DecryptBase64String(const std::string& data, const std::string& key) {
  return DecryptBase64String(data, utf8(key));
}

std::optional<std::string> OVEncrypt::DecryptToString(const Bytes& data, const Bytes& key) {
  std::optional<Bytes> plain = Decrypt(data, key);
  if (!plain) return std::nullopt;
  // The bytes are taken over as they are; whether they form valid UTF-8 is not checked.
  return std::string(plain->begin(), plain->end());
}
std::optional<std::string> OVEncrypt::DecryptToString(const Bytes& data, const std::string& key) {
  return DecryptToString(data, utf8(key));
}
std::optional<std::string> OVEncrypt::DecryptBase64StringToString(const std::string& data, const Bytes& key) {
  std::optional<Bytes> plain = DecryptBase64String(data, key);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}
std::optional<std::string> OVEncrypt::DecryptBase64StringToString(const std::string& data, const std::string& key) {
  return DecryptBase64StringToString(data, utf8(key));
}

std::string OVEncrypt::ToBase64(const Bytes& data) {
  std::string text;
  text.reserve((data.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < data.size(); i += 3) {
    const std::size_t left = data.size() - i;
    // Three bytes form a 24-bit group that is cut into four 6-bit indexes. The single byte 0x41
    // gives 0x410000, indexes 16 and 16, and so "QQ==".
    std::uint32_t group = std::uint32_t{data[i]} << 16;
    if (left > 1) group |= std::uint32_t{data[i + 1]} << 8;
    if (left > 2) group |= data[i + 2];
    text += kBase64[group >> 18 & 63];
    text += kBase64[group >> 12 & 63];
    text += left > 1 ? kBase64[group >> 6 & 63] : '=';
    text += left > 2 ? kBase64[group & 63] : '=';
  }
  return text;
}

std::optional<OVEncrypt::Bytes> OVEncrypt::FromBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts only at the end of the last group, as one or two signs. Elsewhere '=' goes
    // through Base64Value and makes the whole text invalid.
    const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const int value = j >= 4 - static_cast<std::size_t>(padding) ? 0 : Base64Value(text[i + j]);
      if (value < 0) return std::nullopt;
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    // Each padding sign drops one byte: "QQ==" has padding 2 and yields only 0x41.
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace Orvek
