// Display side of the engine: screen, sprite objects, blits, present step and
// screen transitions.
#pragma once
#include <cstdint>

#include "platform/bmp.h"
#include "platform/display.h"

// ---- screen -------------------------------------------------------------------

extern plat::DisplayDevice* DrawDevice;
extern plat::Surface* PrimarySurface;
// Every scene draws here; the present step copies it to the screen.
extern plat::Surface* BackBuffer;
extern plat::Clipper* WindowClipper;
extern plat::Rect ScreenRect;
// Every copy of a sprite object to the back buffer is clipped to it.
extern plat::Rect ClipRect;
extern int HardwareDevice;
extern int CanStretch;

// The back buffer's channel layout.
struct PixelFormatInfo {
  uint32_t redMask, greenMask, blueMask;
  uint32_t redMax, greenMax, blueMax;
  uint16_t redShift, greenShift, blueShift;
  // Bit of the lowest of each channel's top five bits.
  uint16_t redShift5, greenShift5, blueShift5;
  // Each channel's maximum halved, at its place: what a 50% blend keeps
  // after shifting a pixel right by one.
  uint32_t halfMask;
  uint32_t whitePixel;
};
extern PixelFormatInfo PixelFormat;

constexpr int SineTableSize = 450;
// sin(i degrees) x 360, truncated; the cosine of a is entry a + 90.
extern int SineTable[SineTableSize];

// Lookup tables of the software blends; channel index 0 red, 1 green, 2 blue;
// results stand at the channel's 5-bit place.
struct BlendTableSet {
  uint8_t PixelChannels[65536][3];            // 5-bit red, green, blue of a pixel
  uint16_t CrossFadeTable[3][32][32][32];     // [channel][level][source][destination]
  uint16_t AddTable[3][32][32][32];           // [channel][level][source][destination]
  uint16_t SubtractTable[3][32][32];          // [channel][a][b]
  uint16_t GreyTable[94];                     // indexed by r + g + b
  uint8_t NoiseTable[10000];                  // 0, 1 or 2
};
extern BlendTableSet BlendTables;

// ---- sprite objects ------------------------------------------------------------

constexpr int SpriteObjectCount = 1024;
constexpr int SpriteNameCapacity = 32;
constexpr int SpriteNameMax = 30;
struct SpriteObject {
  plat::Surface* surface;
  char name[SpriteNameCapacity];  // empty: free; "*": created empty
  int fromPack;
  int memoryType;
  int colorKey;  // 0x00BBGGRR, or -1 for the picture's top-left pixel
  uint16_t width;
  uint16_t height;
};
extern SpriteObject SpriteObjectTable[SpriteObjectCount];
enum InternalObject { WorkObject = 0, CaptureObject = 1, TextObject = 2, LargeTextObject = 3 };
constexpr int FirstLoadedObject = 4;

extern int LoadColorKey;
extern int LoadKeyTopLeft;

// ---- present step and transitions ---------------------------------------------

// The running screen transition (all 0 at start).
struct ScreenTransitionState {
  int type;
  int steps;
  int level;
  int direction;  // -1 opening, +1 closing, 0 idle
};
extern ScreenTransitionState ScreenTransition;

enum TransitionType {
  TileWipe = 0,
  LineDissolve = 1,
  BandDissolve = 2,
  ShakenLineDissolve = 3,
  ShakenBandDissolve = 4,
  SlideUp = 5,
  SlideDown = 6,
  SlideLeft = 7,
  SlideRight = 8,
  SplitVertical = 9,
  SplitHorizontal = 10,
  WipeToLeft = 11,
  WipeToRight = 12,
  Cut = 13,
};

extern int WipePicture;
extern int WaitVBlank;

// The page viewer drawn by the present step (nothing in the game opens it).
struct ScrollViewState {
  int on;
  int pageHeight;
  float pageOffset;
  float backdropX, backdropY;
  int pagePicture;
  int backdropPicture;
};
extern ScrollViewState ScrollView;

// The clip-rectangle wipe (nothing in the game starts it).
struct ClipWipeState {
  int state;  // 0 idle, 1 opening, 2 closing, -1 closed
  int closing;
  int type;
  float speed;
  int lineSize;
  int savedLeft, savedTop, savedRight, savedBottom;
};
extern ClipWipeState ClipWipe;

namespace qzDraw {

// Screen set-up, loss and release.
int Screen(int width, int height, int memoryMode);
void SetClip(int left, int top, int right, int bottom);
int Restore();
int Release();
// Bits per pixel of the desktop the screen is shown on.
int DesktopDepth();
// Shows the desktop surface so that a message box can be seen over the
// full-screen display; does nothing while no display device exists.
void FlipToGDISurface();
// Frees the shared text font description.
void FreeFonts();

// Sprite objects.
int LoadObject(const char* name, int memory);
int CreateObject(int width, int height, int memory);
int SwapObject(const char* name, int number, int memory);
void ReleaseObject(int number);
void SetColorKey(int colour);
void SetColorKeyTopLeft();
long SetObjectColorKey(int number, int colour);
long SetObjectColorKeyTopLeft(int number);
long CopyColorKey(int destination, int source);
plat::Surface* LoadBitmapSurface(plat::DisplayDevice* device, const char* path, uint16_t* width,
                                 uint16_t* height, int memory);
long CopyBitmap(plat::Surface* surface, const plat::Bitmap* bitmap, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight);
uint32_t ColorMatch(plat::Surface* surface, int colour);
long SetSurfaceColorKey(plat::Surface* surface, int colour);

// Fills (not clipped).
long Clear();
long ClearObject(int object);
long ClearRect(int left, int top, int right, int bottom);
long FrameRect(int left, int top, int right, int bottom);
long ClearWhite();
long ClearRectWhite(int left, int top, int right, int bottom);
long FillRect(int left, int top, int right, int bottom, uint16_t colour);

// Copies clipped to ClipRect; (x, y) is where the source rectangle's top-left
// corner lands.
void Blit(int x, int y, int object, int left, int top, int right, int bottom);
void BlitOpaque(int x, int y, int object, int left, int top, int right, int bottom);
void BlitToObject(int destination, int x, int y, int object, int left, int top, int right, int bottom);
void BlitOpaqueToObject(int destination, int x, int y, int object, int left, int top, int right,
                        int bottom);
void BlitStretch(int x, int y, int object, int left, int top, int right, int bottom, int width,
                 int height);
void BlitStretchOpaque(int x, int y, int object, int left, int top, int right, int bottom, int width,
                       int height);
int FillRectHalf(int left, int top, int right, int bottom, uint16_t colour);
int BlitMirror(int x, int y, int mode, int object, int left, int top, int right, int bottom);

// Row effects: each keeps its own phase and advances it by FrameDelta.
void BlitWave(int x, int y, int amplitude, int period, float speed, int object, int left, int top,
              int right, int bottom, int alternate);
void BlitWaveRoll(int x, int y, int amplitude, int period, float waveSpeed, float rollSpeed, int object,
                  int left, int top, int right, int bottom);
void BlitWaveBand(int firstRow, int endRow, int amplitude, int period, float waveSpeed, float rollSpeed,
                  int object, int left, int top, int right, int bottom);
void BlitTileScroll(float vx, float vy, int object, int left, int top, int right, int bottom);
void BlitRowMosaic(int x, int y, int n, int object, int left, int top, int right, int bottom);
void BlitScanlines(int x, int y, int n, int object, int left, int top, int right, int bottom);
void BlitJitter(int x, int y, int n, int object, int left, int top, int right, int bottom);
void BlitDrumRoll(int x, int y, int direction, float speed, int object, int left, int top, int right,
                  int bottom);

// Present step and transitions.
long Present();
void SetWaitVBlank(int on);
long CaptureToObject(int number, int left, int top, int right, int bottom);
// Changes scene behind a transition: captures the current back buffer (but
// for Cut), switches to `scene` at once and starts the opening transition;
// type TileWipe instead closes first and leaves the switch to the main loop.
void StartTransition(int type, int steps, int scene);
void StartClosingTransition();
void StartOpeningWipe();
void SetWipePicture(const char* name);
void OpenScrollView(const char* page, const char* backdrop, int pageHeight);
void ToggleScrollView();
int StartClipWipe(int closing, int type, float speed, int size);
void CloseClip();
int UpdateClipWipe();
// Puts back the clip rectangle saved when the clip-rectangle wipe started and
// ends the wipe; the main loop calls it when a scene changes mid-wipe.
void EndClipWipe();

}  // namespace qzDraw
