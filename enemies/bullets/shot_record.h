// The record of a falling enemy bullet.
#pragma once

struct ShotRecord {
  int animFrame;      // cell of an animated picture, stepped as it is drawn
  int launchCounter;  // tick counter of a scheduled set
  float x, y;         // top-left corner of the bullet's picture, screen pixels
  float vx;           // sideways speed, pixels per second; the set says which way
  float vy;           // falling speed, pixels per second
  int spare;
  int active;         // 1 while the bullet flies
};
