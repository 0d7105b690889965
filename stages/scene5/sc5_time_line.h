// The third stage's time line: the families row by row, each moved and
// drawn on every frame and released in its windows of StageClock, then the
// bullet sets of the path families and of Szak1L and Szak1R; and the
// power-item windows.
#pragma once

void Sc5TimeLine_Families();
void Sc5TimeLine_PowerItems();
