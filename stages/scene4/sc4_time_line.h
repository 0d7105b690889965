// The scene-4 time line: the families with their windows, the power item's
// windows and the family bullet sets moved then drawn.
#pragma once

void Sc4TimeLine_Run();
void Sc4TimeLine_PowerItems();
void Sc4TimeLine_FamilySets();
