/*
 * Feeds a single worker thread that turns SVG bytes into entries of the disk cache. Prepare
 * filters the sprites and queues copies of their bytes with a target size, then Work takes one job
 * at a time and rasterises it with mutex_ released. The queue, the flags and the count are shared
 * under that mutex; wake_ announces work or shutdown, idle_ an empty queue.
 */
#include "engine/render/sprite_preparer.hpp"

#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/render/sprite_disk_cache.hpp"
#include "engine/render/texture_cache.hpp"

namespace engine {

SpritePreparer::~SpritePreparer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SpritePreparer::Prepare(const std::vector<std::shared_ptr<SpriteImage>>& sprites, float scale) {
  if (SpriteDiskCache::folder().empty()) return;
  std::vector<Job> jobs;
  for (const auto& sprite : sprites) {
    if (!sprite || !sprite->isVector()) continue;
    const float step = SpriteImage::ScaleStep(scale);
    // Rounds up as SpriteImage::Rasterise does, so both look for the same entry when they use the
    // same step: width 101 at scale 1.2 takes step 1.5 and gives 152.
    const int width = int(std::ceil(sprite->width() * step)), height = int(std::ceil(sprite->height() * step));
    if (SpriteDiskCache::Has(sprite->bytes(), width, height)) continue;
    jobs.push_back({sprite->bytes(), width, height});
  }
  if (jobs.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (Job& job : jobs) jobs_.push_back(std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

void SpritePreparer::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, since the last job leaves it before it is rasterised.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::size_t SpritePreparer::prepared() const {
  std::lock_guard lock(mutex_);
  return prepared_;
}

void SpritePreparer::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    bool stored = false;
    // Checked again because the picture may have been queued twice, or stored by a draw since
    // Prepare looked.
    if (!SpriteDiskCache::Has(job.source, job.width, job.height)) {
      SDL_RWops* in = SDL_RWFromConstMem(job.source.data(), static_cast<int>(job.source.size()));
      SDL_Surface* surface = in ? IMG_LoadSizedSVG_RW(in, job.width, job.height) : nullptr;
      if (in) SDL_RWclose(in);
      stored = surface && SpriteDiskCache::Store(job.source, surface);
      SDL_FreeSurface(surface);
    }
    lock.lock();
    busy_ = false;
    if (stored) ++prepared_;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
