#include <cstdio>
#include <string>

#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/sdl/message_box_sdl.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {

int ShowMessageBox(const char* captionCp932, const char* textCp932, unsigned flags) {
  std::string caption = Cp932ToUtf8(captionCp932);
  std::string text = Cp932ToUtf8(textCp932);
  bool yesNo = (flags & 0xF) == BoxYesNo;
  int own = 0;
  if (sdl::ShowOwnMessageBox(caption, textCp932, yesNo, &own)) return own;
  SDL_MessageBoxButtonData buttons[2];
  int count = 0;
  if (yesNo) {
    buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, AnswerYes, "Yes"};
    buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, AnswerNo, "No"};
    count = 2;
  } else {
    buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, AnswerOk,
                  "OK"};
    count = 1;
  }
  Uint32 kind = (flags & 0xF0) == BoxIconExclamation ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  SDL_MessageBoxData data{kind, sdl::MainSdlWindow(), caption.c_str(), text.c_str(), count, buttons, nullptr};
  int answer = yesNo ? AnswerNo : AnswerOk;
  if (SDL_ShowMessageBox(&data, &answer) != 0) {
    // No display to show it on: the text still reaches whoever started us.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    answer = yesNo ? AnswerNo : AnswerOk;
  }
  return answer;
}

void Beep() {
  // There is no system beep service; the terminal bell is the closest.
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

}  // namespace plat
