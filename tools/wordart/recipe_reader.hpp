#pragma once
// Reads the recipe file (JSON, format in README.md) into one Picture per sprite and language.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "wordart/recipe.hpp"

namespace wordart {

inline constexpr std::string_view kLanguagePlaceholder = "{lang}";

struct RecipeBook {
  std::string fontFile = "wqy-microhei.ttc";  // a file name searched for, or an absolute path
  std::vector<Picture> pictures;              // in file order, languages in key order
  // Every problem found, each naming its picture and key. A picture with a value that cannot be
  // used is left out; unknown keys are reported and ignored.
  std::vector<std::string> problems;
};

RecipeBook ParseRecipes(std::string_view jsonText);
RecipeBook ReadRecipeFile(const std::filesystem::path& path);

}  // namespace wordart
