#pragma once
// Getting a level's pictures ready before it is opened: while the level-over pop-up shows the
// next level is known, and while the level select shows the likely one is the highest unlocked.
// Its sprites are rasterised on a worker thread into the disk cache, so opening it only reads
// them back.

// Quietly nothing for a level that is not built, or without a running engine.
void PrepareLevel(int level);
