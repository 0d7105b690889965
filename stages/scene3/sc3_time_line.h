// The second stage's time line: the common families it keeps on the field,
// the StageClock windows that release them and fire their bullet sets, the
// power-item windows, and the families' bullet sets moved and drawn on
// every frame.
#pragma once

// Each family's every-frame moves and draws, then its windows, family by
// family.
void Sc3TimeLine_Run();
// The power-item windows.
void Sc3TimeLine_PowerItems();
// The families' bullet sets, each moved then drawn.
void Sc3TimeLine_FamilySets();
