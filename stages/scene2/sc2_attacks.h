// The first boss's attack schedule.
#pragma once

// Every window of the schedule that holds the attack counter's new value
// (both bounds included) calls its sets' Spawn, in the table's order.
void Sc2BossAttacks_Run(int attackCounter);
