// fk-sdkconfig KEY OUT_DIR CONFIG.json...
// Encrypts each plain config file with the game's config cipher into OUT_DIR/<name>.bytes, the
// resources the game loads by name at start-up. A file that is not valid JSON is refused (exit
// status 1) so a typo cannot ship as a config the SDK would reject at run time.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/ov_encrypt.hpp"

namespace {

void Report(const std::string& problem) { std::fprintf(stderr, "fk-sdkconfig: %s\n", problem.c_str()); }

bool EncryptOne(const std::filesystem::path& source, const std::filesystem::path& outDir, const std::string& key) {
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    Report("cannot read " + source.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!nlohmann::json::accept(text.str())) {
    Report(source.string() + " is not valid JSON");
    return false;
  }
  const Orvek::OVEncrypt::Bytes cipher = Orvek::OVEncrypt::Encrypt(text.str(), key);
  const std::filesystem::path target = outDir / (source.stem().string() + ".bytes");
  // Written beside the target and renamed, so the game never finds half a file.
  const std::filesystem::path partial = target.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(cipher.data()), static_cast<std::streamsize>(cipher.size()));
    if (!out) {
      Report("cannot write " + partial.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, target, error);
  if (error) Report("cannot write " + target.string() + ": " + error.message());
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fk-sdkconfig KEY OUT_DIR CONFIG.json...\n");
    return 2;
  }
  const std::string key = argv[1];
  if (key.empty()) {
    Report("the config key is empty");
    return 2;
  }
  const std::filesystem::path outDir = argv[2];
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error) {
    Report("cannot create " + outDir.string() + ": " + error.message());
    return 1;
  }
  bool ok = true;
  for (int i = 3; i < argc; ++i) ok = EncryptOne(argv[i], outDir, key) && ok;
  return ok ? 0 : 1;
}
