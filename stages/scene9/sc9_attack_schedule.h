// The scene-9 boss's attack schedule.
#pragma once

void Sc9Attack_Run(int counter);
