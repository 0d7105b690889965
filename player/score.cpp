#include "player/score.h"

#include "game/game_state.h"
#include "player/player_state.h"

namespace {

// Only the modes the title starts score: a replay begun before the title's
// Enter was ever pressed (ModeFlagA still 0) scores nothing.
bool ModeScores() { return (ModeFlagA == 1 || ModeFlagA == 2) && (ModeFlagB == 0 || ModeFlagB == 1); }

}  // namespace

void Score_Settle() {
  if (Score > ScoreCap) Score = ScoreCap;
  if (Score > HiScore) HiScore = Score;
}

void Score_Add(int points) {
  if (ModeScores()) {
    // Summed wide so that a large award at the cap cannot overflow.
    const long long sum = static_cast<long long>(Score) + points;
    Score = sum > ScoreCap ? ScoreCap : static_cast<int>(sum);
  }
  Score_Settle();
}
