// The third stage boss's attack schedule: windows of its attack counter,
// each calling the spawners of the sets it names.
#pragma once

void Sc5Attacks_Run(int counter);
