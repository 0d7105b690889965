// The fifth stage's time line: the families' windows of StageClock, the
// power item's windows and the families' bullet sets.
#pragma once

void Sc8TimeLine_Run();
void Sc8TimeLine_PowerItems();
void Sc8TimeLine_FamilySets();
