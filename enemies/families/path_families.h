// The moves and draws of the path families and the spinners, by family
// name (Szak30A_Move, Szak40B_Draw...). Their spawns and hits are with every
// family's in families.h.
#pragma once

#define ZV_PATH_FAMILY_NAMES(X) \
  X(Szak30A) X(Szak31A) X(Szak32A) X(Szak33A) X(Szak30B) X(Szak31B) X(Szak32B) X(Szak33B) \
  X(Szak40A) X(Szak41A) X(Szak40B) X(Szak41B)

#define ZV_DECLARE_PATH_FAMILY(name) \
  void name##_Move();                \
  void name##_Draw();
ZV_PATH_FAMILY_NAMES(ZV_DECLARE_PATH_FAMILY)
#undef ZV_DECLARE_PATH_FAMILY
