#pragma once
// Rasterises sprites the game expects to show soon (the next level, while the level-over pop-up
// is up) on a worker thread, into the disk cache of rasterised sprites: when they are first
// drawn, the main thread only reads them back and makes the texture. The worker works on
// copies of the pictures' bytes and never touches a sprite, a texture or the renderer.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class SpriteImage;

class SpritePreparer {
 public:
  SpritePreparer() = default;
  ~SpritePreparer();  // drops what is queued; waits for the picture being rasterised
  SpritePreparer(const SpritePreparer&) = delete;
  SpritePreparer& operator=(const SpritePreparer&) = delete;

  // Queues the vector sprites for drawing at `scale` output pixels per natural pixel, those not
  // yet in the disk cache. Main thread. Nothing happens while the disk cache is off.
  void Prepare(const std::vector<std::shared_ptr<SpriteImage>>& sprites, float scale);
  // Blocks until everything queued so far is done (tests and benchmarks).
  void WaitUntilIdle();
  // Pictures rasterised and stored so far.
  std::size_t prepared() const;

 private:
  struct Job {
    std::string source;
    int width;
    int height;
  };
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::size_t prepared_ = 0;
  std::thread worker_;  // started with the first job
};

}  // namespace engine
