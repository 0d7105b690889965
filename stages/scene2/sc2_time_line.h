// The first stage's time line.
#pragma once

// The enemy windows: spawns and fires on every frame of each window.
void Sc2TimeLine_Run();
// The power-item windows.
void Sc2TimeLine_PowerItems();
