/*
 * Calls each non-null step in index order; a count of 0 runs none.
 */
#include "stages/common/step_list.h"

void Steps_Run(const Step* steps, int count) {
  for (int i = 0; i < count; ++i)
    if (steps[i]) steps[i]();
}
