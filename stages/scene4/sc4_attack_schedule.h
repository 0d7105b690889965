// The scene-4 boss's attack schedule, called with the new attack counter.
#pragma once

void Sc4Attack_Run(int counter);
