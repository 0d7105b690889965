// The scene-7 stage's time line: the StageClock windows that release the
// common families and fire their bullet sets, the power-item windows, and
// the families' bullet sets moved and drawn on every frame.
#pragma once

// The first table of windows, then the families that run their own moves,
// draws and windows, family by family.
void Sc7TimeLine_Run();
// The power-item windows.
void Sc7TimeLine_PowerItems();
// The families' bullet sets, each moved then drawn.
void Sc7TimeLine_FamilySets();
