// The constants that differ between the two deliverables. The 640x480 set
// follows one rule: positions measured from the field's left edge are 80 less,
// positions measured from the screen's bottom 120 less, the right off-screen
// limit 160 less, and the menu pictures touch the top of the screen.
#pragma once

struct ScreenLayoutSet {
  int screenWidth, screenHeight;
  int fieldLeft, fieldTop, fieldRight, fieldBottom;
  int menuX, menuY;
  int endingPictureX, endingPictureY;
  int endingTextX;
  int shipMinX, shipMaxX, shipMinY, shipMaxY;
  int statusScoreX, statusHiScoreX, statusLivesX, statusBombsX;
  int statusBombsLabelX, statusLivesLabelX;
  int rightOffscreen;
};

inline constexpr ScreenLayoutSet kLayout800{
    800, 600, 180, 0, 620, 600, 180, 60, 250, 100, 280, 180, 560, 220, 540,
    180, 380, 520, 600, 570, 490, 800};
inline constexpr ScreenLayoutSet kLayout640{
    640, 480, 100, 0, 540, 480, 100, 0, 170, 100, 200, 100, 480, 100, 420,
    100, 300, 440, 520, 490, 410, 640};

#ifdef ZV_LAYOUT_640
inline constexpr const ScreenLayoutSet& ScreenLayout = kLayout640;
#else
inline constexpr const ScreenLayoutSet& ScreenLayout = kLayout800;
#endif

// A field-relative x of the 800x600 screen in the running layout.
constexpr int FieldX(int x800) { return x800 + ScreenLayout.fieldLeft - kLayout800.fieldLeft; }
// A bottom-relative y of the 800x600 screen in the running layout.
constexpr int BottomY(int y800) { return y800 + ScreenLayout.screenHeight - kLayout800.screenHeight; }
