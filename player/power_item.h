// The power item: one pick-up that falls down the field during the stages'
// item windows. Catching it turns the side shots on and adds bombs.
#pragma once

struct PowerItemRecord {
  float x, y;       // top-left corner of the 60x60 picture, pixels
  float fallSpeed;  // pixels per second
  int active;       // 1 while it falls
  int collected;    // 1 from the pick-up until the next draw step applies it
};

extern PowerItemRecord PowerItem;

// Where a parked item lies: outside the clip rectangle, below the field.
constexpr float PowerItemParkX = -500;
constexpr float PowerItemParkY = 2550;
// How far from the item's corner the ship's corner may be and still catch it.
constexpr int PowerItemReach = 60;
// The item cannot be caught until it has come this far down.
constexpr float PowerItemCatchTop = 50;
constexpr int PowerItemPoints = 500;

// Starts an item above the field at a random column and speed, unless one
// is falling already; the stages call it on every frame of their windows.
void PowerItem_Spawn();
// Applies a caught item (side shots, bombs) and parks it, or else draws it.
void PowerItem_DrawOrApply();
// Moves a falling item down; one that passed the bottom is parked.
void PowerItem_Fall();
// The ship touched the item: marks it caught and sounds the pick-up.
void PowerItem_Collect();
// Inactive at (-500, 2550) with every other field 0; the resets call it.
void PowerItem_Park();
