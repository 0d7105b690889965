// One cadence per ordinary weapon: counts 4, 8, ..., 100 start slots 1 to 25
// of each band, then the count starts over.
#include "player/player_fire.h"

int MainFireCounter, SubFireCounter;

namespace {

constexpr int kStepsPerShot = 4;
constexpr int kSlotsPerBand = 25;
constexpr int kLeftBand = 26;
constexpr int kRightBand = 52;

void CadenceStep(int& counter, void (*spawn)(int straight, int left, int right)) {
  counter += 1;
  if (counter % kStepsPerShot == 0 && counter >= kStepsPerShot &&
      counter <= kStepsPerShot * kSlotsPerBand) {
    int k = counter / kStepsPerShot;
    spawn(k, kLeftBand + k, kRightBand + k);
  }
  if (counter == kStepsPerShot * kSlotsPerBand) counter = 0;
}

}  // namespace

void Player_FireMain() { CadenceStep(MainFireCounter, &MainShot_Spawn); }
void Player_FireSub() { CadenceStep(SubFireCounter, &SubShot_Spawn); }
