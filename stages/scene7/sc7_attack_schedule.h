// The scene-7 boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 1610 while the boss is hurt and alive.
#pragma once

void Sc7Attack_Run(int counter);
