/*
 * Runs a VRow set whose records form volleys of `columns` records each. Spawn steps the launch
 * counters and launches each record whose volley tick has come. Launch places a free record and
 * resets its whole volley's heights, and also its x positions when the set lays columns side by
 * side. Move drifts every record and drops the flying ones, Draw blits every record, and Park
 * resets the table.
 */
#include "enemies/bullets/v_row.h"

#include "engine/qz_blend.h"
#include "engine/qz_draw.h"
#include "engine/qz_system.h"

void VRow_Spawn(const VRowSet& set) {
  int count = set.volleys * set.columns;
  BulletRules_StepLaunchCounters(set.records, count, set.period);
  for (int v = 0; v < set.volleys; ++v) {
    // Volley v covers records v * columns onward; with 5 columns, volley 2 is records 10 to 14.
    // Each record launches when its own counter equals ticks[v].
    int first = v * set.columns;
    for (int i = first; i < first + set.columns; ++i)
      if (set.records[i].launchCounter == set.ticks[v]) VRow_Launch(set, i, first);
  }
}

void VRow_Launch(const VRowSet& set, int i, int first) {
  ShotRecord& r = set.records[i];
  if (r.active != 0) return;
  r.active = 1;
  // Only record i becomes active, yet every column's x in the volley is overwritten. Without
  // xPerColumn, only record i moves to launchX.
  if (set.xPerColumn) {
    for (int k = 0; k < set.columns; ++k) set.records[first + k].x = set.owner.X() + set.columnX[k];
  } else {
    r.x = set.owner.X() + set.launchX;
  }
  // Heights reset for all columns, including records still falling, so a relaunch pulls the whole
  // volley back up.
  for (int k = 0; k < set.columns; ++k) set.records[first + k].y = set.owner.Y() + set.rowY[k];
}

void VRow_Move(const VRowSet& set) {
  int count = set.volleys * set.columns;
  // One pass per record of the volley, each moving every column once: a
  // column drifts at `columns` times its rate.
  for (int i = 0; i < count; ++i) {
    // With 3 columns, a drift of 10 px/s and dt 0.02, the step is 0.2, and the inner loop adds it
    // 3 times, moving the record 0.6 px.
    float step = set.drift[i % set.columns] * FrameDelta;
    for (int pass = 0; pass < set.columns; ++pass) set.records[i].x += step;
  }
  for (int i = 0; i < count; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active == 0) continue;
    BulletRules_FallStep(r, {set.fallSpeed, set.sideways, set.bombClear, set.box});
  }
}

void VRow_Draw(const VRowSet& set) {
  int count = set.volleys * set.columns;
  for (int i = 0; i < count; ++i) {
    ShotRecord& r = set.records[i];
    int cell = 0;
    // With firstCell 2 and cellStep 3, column 1 draws cell 5. Flat keeps cell 0.
    if (set.look == VRowLook::CellPerColumn) cell = set.firstCell + set.cellStep * (i % set.columns);
    if (set.look == VRowLook::Strip) cell = r.animFrame;
    int left = set.cellSize * cell;
    int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    if (set.blit == DropBlit::Add)
      qzDraw::BlitAdd(x, y, *set.picture, left, 0, left + set.cellSize, set.cellSize);
    else
      qzDraw::Blit(x, y, *set.picture, left, 0, left + set.cellSize, set.cellSize);
    // Strip records advance one cell per draw and wrap to 0 at stripCells, free records too.
    if (set.look == VRowLook::Strip && ++r.animFrame >= set.stripCells) r.animFrame = 0;
  }
}

void VRow_Park(const VRowSet& set) { BossShotRecords_Park(set.records, set.volleys * set.columns); }
