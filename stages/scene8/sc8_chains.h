// The final boss's eight step chains: four paths poured from one point of
// the boss and their mirror images, each counting on its own emitter
// counter of the boss. Unlike the third boss's chains these kill the ship.
#pragma once

#include "enemies/bullets/step_chain.h"

ZV_STEP_CHAIN_DECLARE(Sc8Zor7A)
ZV_STEP_CHAIN_DECLARE(Sc8Zor7B)
ZV_STEP_CHAIN_DECLARE(Sc8Zor7C)
ZV_STEP_CHAIN_DECLARE(Sc8Zor7D)
ZV_STEP_CHAIN_DECLARE(Sc8Zor7E)
ZV_STEP_CHAIN_DECLARE(Sc8Zor7F)
ZV_STEP_CHAIN_DECLARE(Sc8Zor7G)
ZV_STEP_CHAIN_DECLARE(Sc8Zor7H)
