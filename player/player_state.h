// The ship's state, its fire switches and the replay of its path, shared with
// the rest of the game.
#pragma once

// Top-left corner of the 60x70 ship picture, in screen pixels.
extern float PlayerX, PlayerY;
// Pixels per second, set afresh by every control step.
extern float PlayerVX, PlayerVY;
// The ship picture's column, 0 to 6; 3 is level.
extern int PlayerTilt;
// -1, 0 or +1: where PlayerTilt moves on the next step.
extern int PlayerTiltDir;

constexpr int PlayerTiltLevel = 3;
constexpr int PlayerTiltMax = 6;

// 1 while that fire may start.
extern int MainFireEnabled, SubFireEnabled;
// The special volley: 1 while it runs, and its frame count.
extern int VolleyActive, VolleyCounter;
// The bomb: 1 while it runs, and its frame count.
extern int BombActive, BombTick;

// One frame of the ship's recorded path.
struct ReplayFrame {
  int tilt;
  float x, y;
};
// 1000 seconds at 60 frames a second.
constexpr int ReplayCapacity = 60000;
extern ReplayFrame ReplayBuffer[ReplayCapacity];
// The next record to write or to play back, 0 to ReplayCapacity.
extern int ReplayIndex;

// ---- the ship's life, lives, bombs and score ----
// 1 while the ship is alive; an enemy bullet that reaches it sets 0.
extern int PlayerAlive;
// 1 during the invulnerable phase after a death or a continue, and its frame
// count.
extern int PlayerRespawn, RespawnCounter;
extern int Lives;
extern int BombStock;
extern int Score;
// 1 while the power item's side shots are on; every death frame turns them
// off and zeroes the collected count.
extern int SideShots;
extern int PowerItemCount;
