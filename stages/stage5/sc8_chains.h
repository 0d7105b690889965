// The final boss's eight step chains: four paths poured from one point of
// the boss and their mirror images, each counting on its own emitter
// counter of the boss. Unlike the third boss's chains these kill the ship.
#pragma once

#include "enemies/bullets/step_chain.h"

#define ZV_SC8_CHAIN(set)                   \
  extern ChainSegment set[StepChainLength]; \
  extern const StepChainSet set##Set;       \
  void set##_Spawn();                       \
  void set##_Move();                        \
  void set##_Draw();                        \
  void set##_Park();
ZV_SC8_CHAIN(Sc8Zor7A)
ZV_SC8_CHAIN(Sc8Zor7B)
ZV_SC8_CHAIN(Sc8Zor7C)
ZV_SC8_CHAIN(Sc8Zor7D)
ZV_SC8_CHAIN(Sc8Zor7E)
ZV_SC8_CHAIN(Sc8Zor7F)
ZV_SC8_CHAIN(Sc8Zor7G)
ZV_SC8_CHAIN(Sc8Zor7H)
#undef ZV_SC8_CHAIN
