/*
 * Holds the stage clock and frame count; each step counts one frame and starts the music on the
 * first.
 */
#include "game/stage_clock.h"

#include "engine/qz_sound.h"

float StageClock;
int SceneFrameCount;

void SceneFrameCount_Step(const char* music) {
  SceneFrameCount += 1;
  if (SceneFrameCount == 1 && music) qzSound::PlayMidi(music, 1);
  if (SceneFrameCount >= SceneFrameCountWrap) SceneFrameCount = 0;
}
