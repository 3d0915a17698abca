// Play-script lines: split into command words and arguments.
#include <sstream>

#include "automation/script_line.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(fuzz::Text(data, size));
  std::string raw;
  for (int number = 1; std::getline(script, raw); ++number) ParseScriptLine(number, raw);
  return 0;
}
