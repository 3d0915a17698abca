#pragma once
// Attack-decay-sustain-release amplitude shape of one note.

namespace soundgen {

struct Adsr {
  double attack = 0.005;  // seconds from silence to full level
  double decay = 0.05;    // seconds from full level to the sustain level
  double sustain = 1.0;   // level held until the note is released
  double release = 0.05;  // seconds from the level at release to silence
};

// Level at `t` seconds into a note held for `hold` seconds. The attack and decay always run to
// the end, so a struck sound (sustain 0) rings for its decay however short the note; the
// release follows the later of the two.
double AdsrLevel(const Adsr& env, double t, double hold);
// Seconds from the note's start until the release is over.
double AdsrLength(const Adsr& env, double hold);

}  // namespace soundgen
