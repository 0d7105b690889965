// The SDL backend's own message box (see message_box_sdl.cpp).
#pragma once
#include <string>

namespace plat::sdl {
// Shows the box in front of the game and waits for its answer (an AnswerOk,
// AnswerYes or AnswerNo). False when it cannot be shown here: no display, or
// no Japanese font installed. The text is wrapped as boxed text is.
bool ShowOwnMessageBox(const std::string& captionUtf8, const std::string& textCp932, bool yesNo, int* answer);
}  // namespace plat::sdl
