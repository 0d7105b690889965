// Message boxes and the plain system beep. Texts are Shift-JIS (CP932) bytes,
// converted for display by the platform.
#pragma once

namespace plat {

enum BoxFlags : unsigned {
  BoxOk = 0x0,
  BoxYesNo = 0x4,
  BoxIconQuestion = 0x20,
  BoxIconExclamation = 0x30,
  BoxSystemModal = 0x1000,
};
enum BoxAnswer : int { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };

// Shows a box and waits for it to be closed; returns the answer.
int ShowMessageBox(const char* captionCp932, const char* textCp932, unsigned flags);
void Beep();

}  // namespace plat
