// The scene-9 stage's time line: the families' windows of StageClock, the
// power item's windows and the families' bullet sets.
#pragma once

void Sc9TimeLine_Run();
void Sc9TimeLine_PowerItems();
void Sc9TimeLine_FamilySets();
