// The step chains of the third stage's boss: three paths poured from the
// left of the boss and their mirrors from the right, each counting on its
// own emitter counter of the boss.
#pragma once

#include "enemies/bullets/step_chain.h"

ZV_STEP_CHAIN_DECLARE(Sc5Zor4A)
ZV_STEP_CHAIN_DECLARE(Sc5Zor4B)
ZV_STEP_CHAIN_DECLARE(Sc5Zor5A)
ZV_STEP_CHAIN_DECLARE(Sc5Zor5B)
ZV_STEP_CHAIN_DECLARE(Sc5Zor6A)
ZV_STEP_CHAIN_DECLARE(Sc5Zor6B)

// The boss's chains in the order of its emitter counters.
extern const StepChainSet* const Sc5Chains[6];
