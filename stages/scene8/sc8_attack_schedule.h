#pragma once

// The fifth boss's attack windows, called with the new attack counter.
void Sc8Attack_Run(int counter);
