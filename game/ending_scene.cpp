// The ending: over the star field the closing picture, then three lines of
// text, on a clock of its own, while the ship still flies and fires; after a
// fixed time, or at once on Space, back to the title.
#include <iterator>

#include "engine/qz_draw.h"
#include "engine/qz_gdi.h"
#include "engine/qz_globals.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "game/stage_clock.h"
#include "game/status_line.h"
#include "platform/clock.h"
#include "platform/virtual_keys.h"
#include "player/player_move.h"
#include "player/player_state.h"
#include "player/ship_death.h"
#include "player/shot_draw.h"
#include "player/shot_update.h"
#include "player/star_field.h"
#include "player/volley_fire.h"

namespace {

constexpr float kClockRate = 18.0f;
// Clock windows, inclusive: the picture, then the text (between 300 and 301
// neither shows), the ship until the time-out.
constexpr float kPictureEnd = 300.0f;
constexpr float kTextStart = 301.0f, kTextEnd = 600.0f;
constexpr float kTimeOut = 1400.0f;
constexpr int kStarRange = 80, kStarBase = 80;
constexpr int kTitleScene = 1;
constexpr int kToTitleDissolveSteps = 60;
constexpr uint32_t kSleepMs = 10;

constexpr const char* kTextLines[] = {
    "The fleet of Zor Vadin is no more.",
    "Thank you for playing.",
    "Press Space to return to the title.",
};
constexpr int kTextLineY[] = {220, 240, 260};
static_assert(std::size(kTextLines) == std::size(kTextLineY));

bool Within(float low, float high) { return StageClock >= low && StageClock <= high; }

void LeaveToTitle() {
  qzDraw::StartTransition(ShakenLineDissolve, kToTitleDissolveSteps, kTitleScene);
}

}  // namespace

void Sc10Ending_Frame() {
  if (SceneFirstFrame != 0) StageClock = 0.0f;
  SceneFrameCount_Step("MIDI/ZVMG6.MID");

  qzDraw::Clear();
  StageClock += FrameDelta * kClockRate;
  Starfield_Update(kStarRange, kStarBase);
  if (Within(0.0f, kPictureEnd))
    qzDraw::Blit(ScreenLayout.endingPictureX, ScreenLayout.endingPictureY, SpriteAssets::MYGOODN, 0, 0, 300, 100);
  if (Within(kTextStart, kTextEnd))
    for (size_t i = 0; i < std::size(kTextLines); ++i)
      qzDraw::PrintText(ScreenLayout.endingTextX, kTextLineY[i], kTextLines[i]);
  if (Within(0.0f, kTimeOut)) {
    PlayerShots_Draw();
    Player_DrawAndDeath();
  }
  Hud_DrawScore();
  qzDraw::SetWaitVBlank(1);
  qzDraw::Present();
  plat::SleepMs(kSleepMs);

  // Nothing is left to hit, but the ship keeps flying and firing.
  Player_Move();
  if (VolleyActive == 1) Player_FireVolley();
  PlayerShot_UpdateAndHit();

  // In the frame that passes the time-out, Space still runs its own resets
  // and the change to the title happens once.
  if (StageClock > kTimeOut) {
    qzSound::StopMidi();
    Game_ResetStages();
    if (LastKey != VkSpace) LeaveToTitle();
  }
  if (LastKey == VkSpace) {
    qzSound::StopMidi();
    Game_ResetStagesThenNew();
    LeaveToTitle();
  }
}
