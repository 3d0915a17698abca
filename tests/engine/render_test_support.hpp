/*
 * Gives a test its own folder on disk and its own renderer, and reports a wrong pixel with both
 * colours. ScratchFolder makes its folder when constructed and deletes it when destroyed, while
 * HeadlessFrame opens the display in SetUp. Tests then draw through renderer() and pass the copy
 * made by Frame() to ColorNear.
 */
#pragma once
// Shared by the render tests: a scratch folder, a headless frame to draw into, and pixel checks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/display.hpp"
#include "engine/render/draw.hpp"
#include "engine/render/image_io.hpp"

namespace render_test {

class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running side by side apart, and the test name separates
    // tests within one. Use one folder per test: a second would get the same path and empty it.
    std::string name = "fk-render-" + std::to_string(getpid()) + "-" + (test ? test->name() : "x");
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised test names
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // The overload with an error code doesn't throw on a failed removal, which would end the
    // program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& contents) const {
    const std::string file = Path(name);
    // Lets names carry subfolders, such as "deep/er/file".
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller gets the path.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
  }

 private:
  std::filesystem::path path_;
};

inline ::testing::AssertionResult ColorNear(const engine::RgbaImage& image, int x, int y, SDL_Color expected,
                                            int tolerance = 2) {
  const SDL_Color actual = image.Get(x, y);
  // The limit is inclusive and holds per channel, alpha included: with a tolerance of 2, 126
  // matches 128 but 125 doesn't.
  const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
      near(actual.a, expected.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << int(actual.r) << ","
                                       << int(actual.g) << "," << int(actual.b) << "," << int(actual.a)
                                       << "), expected (" << int(expected.r) << "," << int(expected.g) << ","
                                       << int(expected.b) << "," << int(expected.a) << ") within " << tolerance;
}

// A 640 x 1136 headless frame cleared to black.
class HeadlessFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so tests can use renderer() without
    // checking the display.
    ASSERT_TRUE(display.Open({.headless = true})) << display.error();
    engine::ClearTarget(renderer(), kBlack);
  }
  SDL_Renderer* renderer() const { return display.renderer(); }
  engine::RgbaImage Frame() const {
    auto image = engine::ReadRenderedPixels(renderer());
    return image ? *image : engine::RgbaImage();
  }

  static constexpr SDL_Color kBlack{0, 0, 0, 255};
  static constexpr SDL_Color kRed{255, 0, 0, 255};
  static constexpr SDL_Color kGreen{0, 255, 0, 255};
  static constexpr SDL_Color kBlue{0, 0, 255, 255};
  engine::Display display;
};

}  // namespace render_test
