/*
 * Storage for the ship's shared state declared in its header; as globals, every value starts at
 * zero.
 */
#include "player/player_state.h"

float PlayerX, PlayerY;
float PlayerVX, PlayerVY;
int PlayerTilt;
int PlayerTiltDir;
int MainFireEnabled, SubFireEnabled;
int VolleyActive, VolleyCounter;
int BombActive, BombTick;
ReplayFrame ReplayBuffer[ReplayCapacity];
int ReplayIndex;

int PlayerAlive;
int PlayerRespawn, RespawnCounter;
int Lives;
int BombStock;
int Score;
int SideShots;
int PowerItemCount;
