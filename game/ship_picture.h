// The ship picture: loaded by the difficulty screen on every visit, and by
// any stage that starts without it (a replay begun on the title).
#pragma once

// Loads `file` into the ship's own sprite object: the first load takes a new
// object, later loads reuse it, so repeated visits cannot fill the sprite
// table. A failed load shows its error box and leaves the ship drawn from
// object 0.
void ShipPicture_Load(const char* file);
// The first ship's picture, unless a ship picture is loaded already.
void ShipPicture_LoadIfMissing();
// The first ship's picture as the difficulty screen loads it.
constexpr const char* ShipPictureFile = "IMAGE/MYME1.BMP";
