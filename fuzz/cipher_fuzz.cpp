// The SDK config cipher's decryption, as bytes and as Base64 text.
#include "fuzz_support.hpp"
#include "sdk/ov_encrypt.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string key = "vektorbliss";  // the build's default key, so shipped configs decrypt
  const Orvek::OVEncrypt::Bytes bytes(data, data + size);
  Orvek::OVEncrypt::DecryptToString(bytes, key);
  Orvek::OVEncrypt::DecryptBase64StringToString(fuzz::Text(data, size), key);
  return 0;
}
