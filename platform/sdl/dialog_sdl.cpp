#include <cstdio>
#include <string>

#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/sdl/forked_box_sdl.h"
#include "platform/sdl/message_box_sdl.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

// A box that nobody will see: its text still reaches whoever started us.
void ReportUnshownBox(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace

int ShowMessageBox(const char* captionCp932, const char* textCp932, unsigned flags) {
  std::string caption = Cp932ToUtf8(captionCp932);
  std::string text = Cp932ToUtf8(textCp932);
  bool yesNo = (flags & 0xF) == BoxYesNo;
  // What Esc or the box's own close answers.
  const int dismissed = yesNo ? AnswerNo : AnswerOk;
  // Asked to close, the game only closes: a box would hold that up until
  // someone answered it (a shutdown would wait for its time-out and kill us).
  if (sdl::ClosingFromOutside()) {
    ReportUnshownBox(caption, text);
    return dismissed;
  }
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
  int answer = dismissed;
  int shown = 0;
  {
    sdl::ForkedBoxScope forked;
    shown = SDL_ShowMessageBox(&data, &answer);
  }
  // No display to show it on, or ended by a close request.
  if (shown != 0) {
    ReportUnshownBox(caption, text);
    answer = dismissed;
  }
  return answer;
}

void Beep() {
  // There is no system beep service; the terminal bell is the closest.
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

}  // namespace plat
