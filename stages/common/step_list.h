// A step of a stage: one call without arguments, such as a family's Move or
// a set's Fire. Every list of steps a stage keeps (its families, its sets,
// the calls of a time-line window) is an array of these, run by one runner.
#pragma once

using Step = void (*)();

// Runs the steps in order. An empty entry is skipped, so a row with room
// for more steps than it uses, or a hook a stage leaves out, needs no count
// of its own.
void Steps_Run(const Step* steps, int count);

template <int N>
void Steps_Run(const Step (&steps)[N]) {
  Steps_Run(steps, N);
}

inline void Steps_Run(Step step) { Steps_Run(&step, 1); }
