#pragma once
// What --stats prints at exit: frame-time percentiles split into update and draw, the time to
// the first drawn frame, peak resident memory, and the live textures and their bytes.

#include <cstdio>

namespace engine {
class Engine;
}

namespace app {
void PrintStats(std::FILE* out, engine::Engine& engine);
}
