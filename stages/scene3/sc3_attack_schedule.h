// The second boss's attack schedule: windows of its attack counter, each
// calling its sets' spawners on every frame the counter lies inside.
#pragma once

// `counter` is the attack counter after this frame's step.
void Sc3Attack_Run(int counter);
