// The random numbers the game's rules are written for: integers 0 to 32767
// from a seedable linear congruential generator (the classic C runtime one),
// so that `Rand() % n` draws and seeded replays behave as designed.
#pragma once

namespace qzRandom {
constexpr int Max = 32767;
void Seed(unsigned seed);
int Next();
}  // namespace qzRandom
