#pragma once
// Reads the recipe file (JSON, format in README.md) into recipes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "soundgen/recipe.hpp"

namespace soundgen {

struct RecipeBook {
  std::vector<Recipe> recipes;
  // Every problem found, each naming its sound and field. A sound with a value that cannot be
  // used is left out; a sound with only unknown keys is kept, the keys ignored.
  std::vector<std::string> problems;
};

RecipeBook ParseRecipes(std::string_view jsonText);
RecipeBook ReadRecipeFile(const std::filesystem::path& path);

// "A4" -> 440, "C#5", "Bb3"; 0 when the text is not a note name.
double NoteFrequency(std::string_view name);

}  // namespace soundgen
