// The scene frame functions and the scene switch of the main loop.
#pragma once

void Title_Frame();
void LevelSelect_Frame();
void ShipSelect_Frame();
void Sc10Ending_Frame();
void Sc2Stage_Frame();
void Sc3Stage_Frame();
void Sc4Stage_Frame();
void Sc5Stage_Frame();
void Sc6Stage_Frame();
void Sc7Stage_Frame();
void Sc8Stage_Frame();
void Sc9Stage_Frame();

// Runs the frame function of `scene` (1 to 12); returns false for any other
// number.
bool Scene_RunFrame(int scene);
