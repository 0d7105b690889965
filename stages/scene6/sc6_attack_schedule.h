#pragma once

// The fourth boss's attack windows for the attack counter's new value.
void Sc6Attack_Run(int counter);
