#pragma once

// Writes one record of the replay buffer to Replay.dat under the working
// directory and moves on to the next record; reads the file back into the
// tilt of the current record.
void Replay_SaveRecord();
void Replay_LoadRecord();
