// The behaviour every enemy family shares, written once over a family's row
// of constants: starting slots, the spawn schedule, the hit, the explosion,
// the lock-mark upkeep and parking. A family's own Move and Draw add only
// its movement and its body picture and call these for the rest.
#pragma once

#include "enemies/families/family_def.h"

// Starts every free slot (the fill-all spawn); active slots are not touched.
void Family_SpawnAll(const FamilyDef& family);
// Starts one slot if it is free.
void Family_SpawnSlot(const FamilyDef& family, int slot);
// Steps every slot's spawn counter, then starts the free slots whose tick
// has come.
void Family_SpawnTick(const FamilyDef& family);

// Marks the slot as dying, nothing else; its explosion starts at the next
// draw.
void Family_Hit(const FamilyDef& family, int slot);

// Whether the slot's draw shows an explosion step instead of its body.
bool Family_IsExploding(const FamilyDef& family, int slot);
// One drawn frame of the slot's explosion: the pieces, the stop, the sound
// on the first frame of each pass, and at the end of the second pass the
// slot is freed and parked.
void Family_ExplodeStep(const FamilyDef& family, int slot);

// Frees a slot that left the field and parks it at the family's park point.
void Family_ParkOnMove(const FamilyDef& family, int slot);
// After Family_ParkOnMove: frees the slot's lock mark when the mark lies
// outside the family's mark limits.
void Family_ReleaseLockOnMove(const FamilyDef& family, int slot);
// The lock mark of a live, marked slot follows the body and is drawn there.
void Family_DrawLockMark(const FamilyDef& family, int slot);

// The per-stage reset of the family's table: every record parked, every
// counter 0 but those the family keeps across stages.
void Family_Park(const FamilyDef& family);
// The per-stage reset of a lock table: no mark, every entry off the field.
void LockTargets_Park(LockOnTarget* table, int count);
