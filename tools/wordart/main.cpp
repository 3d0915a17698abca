// fk-wordart RECIPES OUT_DIR [SPRITE...]
// Writes OUT_DIR/<sprite>.png for every picture of the recipe file (or only the named ones).
// Problems are reported on standard error and make the exit status 1, but every usable picture
// is still written.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "wordart/font_face.hpp"
#include "wordart/png_writer.hpp"
#include "wordart/recipe_reader.hpp"
#include "wordart/renderer.hpp"
#include "wordart/utf8.hpp"

namespace {

void Report(const std::string& problem) { std::fprintf(stderr, "fk-wordart: %s\n", problem.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fk-wordart RECIPES OUT_DIR [SPRITE...]\n");
    return 2;
  }
  // Bad recipes do not stop the run here: an unreadable file or an unusable value ends up in
  // book.problems, and the pictures that could be read go on.
  wordart::RecipeBook book = wordart::ReadRecipeFile(argv[1]);
  const std::filesystem::path outDir = argv[2];

  auto fontFile = wordart::FindFontFile(book.fontFile);
  if (!fontFile) {
    Report("cannot find the font " + book.fontFile + " (Debian package fonts-wqy-microhei)");
    return 1;
  }
  std::string error;
  auto face = wordart::FontFace::Open(*fontFile, error);
  if (!face) {
    Report(error);
    return 1;
  }

  // argc is at least 3 here, so the range is valid. It is empty when no sprite is named, which the
  // loop over the pictures takes to mean all of them.
  const std::vector<std::string> wanted(argv + 3, argv + argc);
  for (const std::string& name : wanted)
    if (std::none_of(book.pictures.begin(), book.pictures.end(), [&](const auto& p) { return p.sprite == name; }))
      book.problems.push_back("no picture named \"" + name + "\"");

  int written = 0, asked = 0;
  for (const wordart::Picture& picture : book.pictures) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), picture.sprite) == wanted.end()) continue;
    ++asked;
    const std::string where = "picture \"" + picture.sprite + "\": ";
    // A missing glyph is reported, and so makes the exit status 1, but the picture is still
    // rendered and written.
    for (char32_t c : face->MissingGlyphs(picture.text))
      book.problems.push_back(where + "the font has no glyph for " + wordart::CodePointName(c));
    wordart::Rendered rendered = wordart::RenderPicture(picture, *face);
    if (!rendered.image) {
      book.problems.push_back(where + rendered.problem);
      continue;
    }
    // Shrinking is told on standard output and not added to the problems, so it leaves the exit
    // status alone.
    if (rendered.fontSize != picture.style.fontSize)
      std::printf("fk-wordart: %s: shrunk from %d to %d px to fit\n", picture.sprite.c_str(), picture.style.fontSize,
                  rendered.fontSize);
    // The sprite name may contain slashes: Langs/ch_ks becomes OUT_DIR/Langs/ch_ks.png, and
    // WritePng makes the Langs folder.
    if (!wordart::WritePng(outDir / (picture.sprite + ".png"), *rendered.image, error)) {
      book.problems.push_back(where + error);
      continue;
    }
    ++written;
  }

  // Problems come out in the order they were gathered: reading the recipes, then unknown sprite
  // names, then rendering and writing.
  for (const std::string& p : book.problems) Report(p);
  std::printf("fk-wordart: wrote %d of %d pictures to %s\n", written, asked, outDir.string().c_str());
  return book.problems.empty() ? 0 : 1;
}
