/*
 * Holds the volley shot table and parks every slot at rest.
 */
#include "player/shot_volley_table.h"

VolleyShot VolleyShots[VolleyShotCount];

void VolleyShots_Park() {
  for (VolleyShot& s : VolleyShots) {
    s.x = -500;
    s.y = 500;
    s.pathClock = 0.0f;
    s.active = 0;
  }
}
