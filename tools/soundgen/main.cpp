// fk-soundgen RECIPES OUT_DIR [NAME...]
// Writes OUT_DIR/<name>.wav for every recipe (or only the named ones). Problems are reported
// on standard error and make the exit status 1, but every usable recipe is still written.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "soundgen/recipe_reader.hpp"
#include "soundgen/renderer.hpp"
#include "soundgen/wav_writer.hpp"

namespace {

void Report(const std::string& problem) { std::fprintf(stderr, "fk-soundgen: %s\n", problem.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fk-soundgen RECIPES OUT_DIR [NAME...]\n");
    return 2;
  }
  // Problems met while reading are kept in book.problems and do not stop the run.
  soundgen::RecipeBook book = soundgen::ReadRecipeFile(argv[1]);
  std::filesystem::path outDir = argv[2];
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error) {
    Report("cannot create " + outDir.string() + ": " + error.message());
    return 1;
  }

  std::vector<std::string> wanted(argv + 3, argv + argc);
  // These point into book.recipes, which must not grow or move until the workers are done.
  std::vector<const soundgen::Recipe*> jobs;
  for (const auto& recipe : book.recipes)
    if (wanted.empty() || std::find(wanted.begin(), wanted.end(), recipe.name) != wanted.end())
      jobs.push_back(&recipe);
  // A recipe that failed to read is missing from jobs too, so naming it adds this message to its
  // own.
  for (const std::string& name : wanted)
    if (std::none_of(jobs.begin(), jobs.end(), [&](const auto* r) { return r->name == name; }))
      book.problems.push_back("no recipe named \"" + name + "\"");

  // Each clip is independent; share them out over the cores.
  std::vector<std::string> failures(jobs.size());
  // The atomic increment hands each index to one worker, so no two threads write the same slot of
  // failures and no lock is needed.
  std::atomic<std::size_t> nextJob = 0;
  auto work = [&] {
    for (std::size_t i; (i = nextJob++) < jobs.size();) {
      const soundgen::Recipe& recipe = *jobs[i];
      soundgen::Audio audio = soundgen::Render(recipe);
      // A silent clip counts as a failure and no file is written for it.
      if (soundgen::IsSilent(audio)) failures[i] = "sound \"" + recipe.name + "\": renders as silence";
      else if (!soundgen::WriteWav(outDir / (recipe.name + ".wav"), audio))
        failures[i] = "cannot write " + (outDir / (recipe.name + ".wav")).string();
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency() may return 0 when the count is unknown, so the outer max guarantees one
  // thread; eight is the ceiling.
  unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
  // failures may be read only once all workers have finished.
  for (auto& w : workers) w.join();

  // Follows the order of jobs, so the messages come out the same whichever thread ends first.
  for (const std::string& f : failures)
    if (!f.empty()) book.problems.push_back(f);
  for (const std::string& p : book.problems) Report(p);
  std::printf("fk-soundgen: wrote %zu of %zu clips to %s\n",
              jobs.size() - static_cast<std::size_t>(std::count_if(failures.begin(), failures.end(),
                                                                   [](const auto& f) { return !f.empty(); })),
              jobs.size(), outDir.string().c_str());
  return book.problems.empty() ? 0 : 1;
}
