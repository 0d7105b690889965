// Checks of tables of records that carry an `active` flag: family slots,
// bullet records, chain segments.
#pragma once

// How many of the first `count` records are in play.
template <class Record>
int ActiveCount(const Record* records, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += records[i].active;
  return n;
}
