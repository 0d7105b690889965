// Checks of the common families' tables.
#pragma once

#include "enemies/families/enemy_record.h"

// How many slots of a family's table hold an enemy.
inline int ActiveSlots(const EnemyRecord* table, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += table[i].active;
  return n;
}
