// The step chains of the third stage's boss: three paths poured from the
// left of the boss and their mirrors from the right, each counting on its
// own emitter counter of the boss.
#pragma once

#include "enemies/bullets/step_chain.h"

#define ZV_SC5_CHAIN(set)                   \
  extern ChainSegment set[StepChainLength]; \
  extern const StepChainSet set##Set;       \
  void set##_Spawn();                       \
  void set##_Move();                        \
  void set##_Draw();
ZV_SC5_CHAIN(Sc5Zor4A)
ZV_SC5_CHAIN(Sc5Zor4B)
ZV_SC5_CHAIN(Sc5Zor5A)
ZV_SC5_CHAIN(Sc5Zor5B)
ZV_SC5_CHAIN(Sc5Zor6A)
ZV_SC5_CHAIN(Sc5Zor6B)
#undef ZV_SC5_CHAIN

// The boss's chains in the order of its emitter counters.
extern const StepChainSet* const Sc5Chains[6];
