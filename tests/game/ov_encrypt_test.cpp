/*
 * Checks the cipher at three levels: the bare block step on 32-bit words, the byte and string
 * forms, and their Base64 text. The byte forms pad the data to whole words and append its length
 * as one more word before enciphering; decryption needs that length to cut the padding off again.
 * Fixed vectors pin the format, round trips cover the sizes, and the remaining tests cover what
 * gives std::nullopt instead of data.
 */
#include "sdk/ov_encrypt.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace Orvek {
// The block step on bare words, without the length word the public forms add.
struct OVEncryptBlockAccess {
  // Takes v by value and moves it on, so the caller's vector is untouched. Two words in give two
  // words out.
  static std::vector<std::uint32_t> Encrypt(std::vector<std::uint32_t> v, const std::vector<std::uint32_t>& k) {
    return OVEncrypt::Encrypt(std::move(v), k);
  }
  static std::vector<std::uint32_t> Decrypt(std::vector<std::uint32_t> v, const std::vector<std::uint32_t>& k) {
    return OVEncrypt::Decrypt(std::move(v), k);
  }
};
}  // namespace Orvek

namespace {

using Orvek::OVEncrypt;
using Bytes = OVEncrypt::Bytes;

// Reads two digits per byte, so "38a7" gives 0x38 and 0xa7. A single digit left at the end is
// ignored.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  std::string hex;
  // Two digits and the closing zero that snprintf writes. The %02x keeps a leading zero, so 0x05
  // becomes "05" and the text is twice as long as the data.
  char part[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(part, sizeof part, "%02x", b);
    hex += part;
  }
  return hex;
}

TEST(OVEncryptTest, BlockStepMatchesTheZeroKeyReferenceVector) {
  const std::vector<std::uint32_t> zeroKey(4, 0);
  const std::vector<std::uint32_t> cipher = Orvek::OVEncryptBlockAccess::Encrypt({0, 0}, zeroKey);
  EXPECT_EQ(cipher, (std::vector<std::uint32_t>{0x053704ab, 0x575d8c80}));
  EXPECT_EQ(Orvek::OVEncryptBlockAccess::Decrypt(cipher, zeroKey), (std::vector<std::uint32_t>{0, 0}));
  // A single word is left as it is.
  EXPECT_EQ(Orvek::OVEncryptBlockAccess::Encrypt({42}, zeroKey), (std::vector<std::uint32_t>{42}));
}

// Published vectors: the bare block step (TeaCrypt's 64-bit cases) and a whole message in the
// length-word format with its Base64 text, as a widely used XXTEA library ships it.
TEST(OVEncryptTest, PublishedVectors) {
  const std::vector<std::uint32_t> zeroKey(4, 0);
  const std::vector<std::uint32_t> cipher = Orvek::OVEncryptBlockAccess::Encrypt({0x01020304, 0x05060708}, zeroKey);
  EXPECT_EQ(cipher, (std::vector<std::uint32_t>{0xE6911910, 0x0C35DCDA}));
  EXPECT_EQ(Orvek::OVEncryptBlockAccess::Decrypt(cipher, zeroKey), (std::vector<std::uint32_t>{0x01020304, 0x05060708}));

  const std::string message = "Hello World! 你好，中国🇨🇳！";
  // The message is 39 bytes in UTF-8, which fill 10 words. With the length word that makes 44
  // bytes, or 60 Base64 characters.
  const std::string base64 = "D4t0rVXUDl3bnWdERhqJmFIanfn/6zAxAY9jD6n9MSMQNoD8TOS4rHHcGuE=";
  EXPECT_EQ(OVEncrypt::EncryptToBase64String(message, "1234567890"), base64);
  EXPECT_EQ(OVEncrypt::DecryptBase64StringToString(base64, "1234567890"), message);
}

// Ciphertexts worked out apart from this code, from the algorithm with the length word appended.
struct KnownVector {
  std::string data;
  std::string key;
  std::string cipherHex;
  std::string base64;
};

TEST(OVEncryptTest, KnownVectorsEncryptAndDecryptBothWays) {
  const KnownVector vectors[] = {
      {"a", "vektorbliss", "38a7969ad2333ca2", "OKeWmtIzPKI="},                  // 1 byte -> 8
      {"abcd", "vektorbliss", "ffc62d9da5760c55", "/8YtnaV2DFU="},               // 4 bytes -> 8
      {"abcde", "vektorbliss", "e43eef4933f1535aab173063", "5D7vSTPxU1qrFzBj"},  // 5 bytes -> 12
      {"{\"ads\":1}", "vektorbliss", "b9f17cbc12b1508b3e8bcd7f4f1a3e70", "ufF8vBKxUIs+i81/Txo+cA=="},
      {"中文", "0123456789abcdef", "93620e0ad9c84a1d96745c03", "k2IOCtnISh2WdFwD"},
      {"x", "0123456789abcdefWXYZ", "284829adf0bd3f77", "KEgprfC9P3c="},  // key cut to 16 bytes
  };
  for (const KnownVector& v : vectors) {
    SCOPED_TRACE(v.data + " / " + v.key);
    // Each direction is compared with the fixed text by itself, so a mistake made alike in
    // encrypting and decrypting still shows, which a round trip would miss.
    EXPECT_EQ(ToHex(OVEncrypt::Encrypt(v.data, v.key)), v.cipherHex);
    EXPECT_EQ(OVEncrypt::EncryptToBase64String(v.data, v.key), v.base64);
    EXPECT_EQ(OVEncrypt::DecryptToString(FromHex(v.cipherHex), v.key), v.data);
    EXPECT_EQ(OVEncrypt::DecryptBase64StringToString(v.base64, v.key), v.data);
  }
}

TEST(OVEncryptTest, KeysAreFixedToSixteenBytes) {
  const std::string data = "config text";
  Bytes padded = {'v', 'e', 'k', 't', 'o', 'r', 'b', 'l', 'i', 's', 's'};
  // The 11 characters are filled up with five zero bytes, which is what the string form must do by
  // itself.
  padded.resize(16, 0);
  EXPECT_EQ(OVEncrypt::Encrypt(data, "vektorbliss"), OVEncrypt::Encrypt(data, padded));
  EXPECT_EQ(OVEncrypt::Encrypt(data, "0123456789abcdef"), OVEncrypt::Encrypt(data, "0123456789abcdefWXYZ"));
  // These keys differ only in their sixteenth character, the last one that still counts.
  EXPECT_NE(OVEncrypt::Encrypt(data, "0123456789abcdef"), OVEncrypt::Encrypt(data, "0123456789abcdeg"));
}

TEST(OVEncryptTest, RoundTripsRestoreEveryLength) {
  const Bytes key = {1, 2, 3};
  // Starts at 1 because empty data has no ciphertext. Going up to 40 meets every remainder of the
  // length by four several times.
  for (std::size_t length = 1; length <= 40; ++length) {
    Bytes data(length);
    for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + length);
    const Bytes cipher = OVEncrypt::Encrypt(data, key);
    // Rounds up to whole words and adds four bytes for the length: 5 bytes become 8, plus 4 makes
    // 12.
    EXPECT_EQ(cipher.size(), (length + 3) / 4 * 4 + 4) << length;
    EXPECT_EQ(OVEncrypt::Decrypt(cipher, key), data) << length;
    EXPECT_EQ(OVEncrypt::DecryptBase64String(OVEncrypt::EncryptToBase64String(data, key), key), data) << length;
  }
}

TEST(OVEncryptTest, WrongKeyOrDamagedDataGivesNoResult) {
  const std::string plain = "{\"appId\":\"x\",\"units\":[1,2,3]}";
  const Bytes cipher = OVEncrypt::Encrypt(plain, "vektorbliss");
  // The last key is cut to its first 16 characters, so it differs from the right one by "!" where
  // that one has zero bytes.
  for (const char* other : {"vektorblis", "Vektorbliss", "", "vektorbliss!!!!!x"}) {
    EXPECT_EQ(OVEncrypt::DecryptToString(cipher, other), std::nullopt) << other;
  }
  Bytes damaged = cipher;
  // Flips a single bit. The cipher mixes the whole message, so the damage does not stay within one
  // word.
  damaged[3] ^= 0x10;
  EXPECT_EQ(OVEncrypt::Decrypt(damaged, "vektorbliss"), std::nullopt);
  EXPECT_EQ(OVEncrypt::DecryptBase64StringToString("not base64!", "vektorbliss"), std::nullopt);
}

TEST(OVEncryptTest, EmptyAndSingleWordData) {
  // Empty data gives an empty result, not a lone length word.
  EXPECT_TRUE(OVEncrypt::Encrypt(Bytes{}, "vektorbliss").empty());
  EXPECT_EQ(OVEncrypt::EncryptToBase64String(std::string{}, "vektorbliss"), "");
  EXPECT_EQ(OVEncrypt::Decrypt(Bytes{}, "vektorbliss"), Bytes{});
  EXPECT_EQ(OVEncrypt::DecryptToString(Bytes{}, "vektorbliss"), "");
  // One word is not enciphered: it decrypts only when it is a zero length.
  EXPECT_EQ(OVEncrypt::Decrypt(Bytes{0, 0, 0, 0}, "vektorbliss"), Bytes{});
  // The word claims one byte of data, but no data word comes with it.
  EXPECT_EQ(OVEncrypt::Decrypt(Bytes{1, 0, 0, 0}, "vektorbliss"), std::nullopt);
}

TEST(OVEncryptTest, Base64MatchesTheStandardVectors) {
  // The lengths 0 to 6 cover the three possible endings: no "=", one and two.
  const std::pair<std::string, std::string> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(OVEncrypt::ToBase64(Bytes(plain.begin(), plain.end())), encoded);
    EXPECT_EQ(OVEncrypt::FromBase64(encoded), Bytes(plain.begin(), plain.end())) << encoded;
  }
  // These 24 bits split into the values 62, 63, 62 and 63, the two characters of the alphabet that
  // are neither letters nor digits.
  EXPECT_EQ(OVEncrypt::ToBase64({0xfb, 0xff, 0xbf}), "+/+/");
  // In turn: a length that is no multiple of four, too much padding, a character outside the
  // alphabet, and padding at the front.
  for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9"}) EXPECT_EQ(OVEncrypt::FromBase64(bad), std::nullopt) << bad;
}

}  // namespace
