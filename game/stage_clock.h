// The clock of the running stage and its frame count, both started again
// by every per-stage reset.
#pragma once

// Stage time in units that each stage advances at its own rate; its windows
// schedule enemies, bosses and background speeds.
extern float StageClock;
// Unpaused frames since the last per-stage reset; the stage music starts
// when it becomes 1.
extern int SceneFrameCount;
// The count goes back to 0 here, so the music would start again on the next
// frame.
constexpr int SceneFrameCountWrap = 100999999;

// Counts one more frame of the scene: on its first, `music` starts looped
// (none when null); at SceneFrameCountWrap the count starts again.
void SceneFrameCount_Step(const char* music);
