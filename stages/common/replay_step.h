// The replay step that the stages with one share: the ship fires by itself
// with the weapon of its type, then the lock-on launchers run.
#pragma once

void Stage_ReplayStep();
