// A message box of our own: a small window in front of the game that draws
// its text with the Japanese Gothic face through SDL_ttf. The system's box
// draws with the X server's bitmap fonts, which on a desktop without a
// Japanese locale show the texts as garbage, and it may open behind a
// full-screen window.
#include "platform/sdl/message_box_sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/text_wrap.h"
#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/text.h"

namespace plat::sdl {
namespace {

constexpr int kFontSize = 16;
constexpr int kPadding = 20;
constexpr int kTextWidthMax = 560;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 12;

constexpr SDL_Color kText{0x20, 0x20, 0x20, 0xFF};
constexpr SDL_Color kCaptionText{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Uint32 kBackground = 0xF0F0F0;
constexpr Uint32 kCaptionBar = 0x30507A;
constexpr Uint32 kButtonFace = 0xE0E0E0;
constexpr Uint32 kButtonEdge = 0x808080;
constexpr Uint32 kFocusEdge = 0x2060C0;

int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// The text's lines, wrapped to `width` as boxed text is, in UTF-8.
std::vector<std::string> WrapLines(TTF_Font* font, const std::string& textCp932, int width) {
  std::vector<std::string> lines;
  for (const WrappedLine& line : WrapCp932(textCp932, width, [font](std::string_view piece) {
         return TextWidth(font, Cp932ToUtf8(piece));
       }))
    lines.push_back(Cp932ToUtf8(line.text));
  return lines;
}

struct Button {
  const char* label;
  int answer;
  SDL_Rect rect;
};

struct Box {
  SDL_Window* window = nullptr;
  TTF_Font* font = nullptr;
  std::string caption;
  std::vector<std::string> lines;
  std::vector<Button> buttons;
  int focused = 0;
  int width = 0;
  int height = 0;
  int captionHeight = 0;
  int lineSkip = 0;
};

void Fill(SDL_Surface* s, const SDL_Rect& r, Uint32 rgb) {
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

void DrawText(SDL_Surface* target, TTF_Font* font, const std::string& text, int x, int y, SDL_Color color) {
  if (text.empty()) return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!glyphs) return;
  SDL_Rect at{x, y, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, target, &at);
  SDL_FreeSurface(glyphs);
}

void Draw(const Box& box) {
  SDL_Surface* s = SDL_GetWindowSurface(box.window);
  if (!s) return;
  Fill(s, {0, 0, s->w, s->h}, kBackground);
  // The caption also heads the box itself: without a window manager there is
  // no title bar to show it.
  Fill(s, {0, 0, s->w, box.captionHeight}, kCaptionBar);
  DrawText(s, box.font, box.caption, kPadding / 2, (box.captionHeight - box.lineSkip) / 2, kCaptionText);
  int y = box.captionHeight + kPadding;
  for (const std::string& line : box.lines) {
    DrawText(s, box.font, line, kPadding, y, kText);
    y += box.lineSkip;
  }
  for (size_t i = 0; i < box.buttons.size(); ++i) {
    const Button& b = box.buttons[i];
    const bool focus = static_cast<int>(i) == box.focused;
    Fill(s, b.rect, focus ? kFocusEdge : kButtonEdge);
    const int edge = focus ? 2 : 1;
    Fill(s, {b.rect.x + edge, b.rect.y + edge, b.rect.w - 2 * edge, b.rect.h - 2 * edge}, kButtonFace);
    const int w = TextWidth(box.font, b.label);
    DrawText(s, box.font, b.label, b.rect.x + (b.rect.w - w) / 2, b.rect.y + (b.rect.h - box.lineSkip) / 2, kText);
  }
  SDL_UpdateWindowSurface(box.window);
}

void Layout(Box& box) {
  box.lineSkip = TTF_FontLineSkip(box.font);
  box.captionHeight = box.lineSkip + 10;
  int textWidth = TextWidth(box.font, box.caption) + kPadding;
  for (const std::string& line : box.lines) textWidth = std::max(textWidth, TextWidth(box.font, line));
  const int buttonsWidth = static_cast<int>(box.buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  box.width = std::max(textWidth, buttonsWidth) + 2 * kPadding;
  box.width = std::max(box.width, 280);
  const int textHeight = static_cast<int>(box.lines.size()) * box.lineSkip;
  const int buttonsTop = box.captionHeight + kPadding + textHeight + kPadding;
  box.height = buttonsTop + kButtonHeight + kPadding;
  int x = (box.width - buttonsWidth) / 2;
  for (Button& b : box.buttons) {
    b.rect = {x, buttonsTop, kButtonWidth, kButtonHeight};
    x += kButtonWidth + kButtonGap;
  }
}

// Runs the box until it is answered, or dismissed by a close request from
// outside: the game only closes then, and no answer is owed. Events of other
// windows go to the main window's queue as usual (the close request among
// them); keys and clicks meant for the box stay with it.
int RunBox(Box& box, int escapeAnswer) {
  const Uint32 id = SDL_GetWindowID(box.window);
  Draw(box);
  while (true) {
    ServeCloseSignals();
    if (ClosingFromOutside()) return escapeAnswer;
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, kLongestEventWaitMs)) continue;
    Uint32 windowId = 0;
    switch (e.type) {
      case SDL_WINDOWEVENT: windowId = e.window.windowID; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: windowId = e.key.windowID; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: windowId = e.button.windowID; break;
      case SDL_MOUSEMOTION: windowId = e.motion.windowID; break;
      case SDL_TEXTINPUT: windowId = e.text.windowID; break;
      default: TranslateForMainWindow(e); continue;
    }
    if (windowId != id) {
      // Input aimed at the game while its box is open is dropped, as a modal
      // box does; the rest (focus, exposure) still reaches it.
      if (e.type == SDL_WINDOWEVENT) TranslateForMainWindow(e);
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return escapeAnswer;
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) Draw(box);
      continue;
    }
    if (e.type == SDL_KEYDOWN) {
      const SDL_Keycode key = e.key.keysym.sym;
      const int count = static_cast<int>(box.buttons.size());
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) return box.buttons[box.focused].answer;
      if (key == SDLK_ESCAPE) return escapeAnswer;
      if (key == SDLK_TAB || key == SDLK_RIGHT || key == SDLK_LEFT) {
        box.focused = (box.focused + (key == SDLK_LEFT ? count - 1 : 1)) % count;
        Draw(box);
      }
      for (const Button& b : box.buttons)
        if (count > 1 && SDL_toupper(static_cast<int>(key)) == b.label[0]) return b.answer;
      continue;
    }
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
      const SDL_Point p{e.button.x, e.button.y};
      for (const Button& b : box.buttons)
        if (SDL_PointInRect(&p, &b.rect)) return b.answer;
    }
  }
}

}  // namespace

bool ShowOwnMessageBox(const std::string& captionUtf8, const std::string& textCp932, bool yesNo, int* answer) {
  if (!EnsureSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) return false;
  const FontFile file = FindFontFile("標準ゴシック");
  if (file.path.empty()) return false;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  Box box;
  box.font = TTF_OpenFontIndex(file.path.c_str(), kFontSize, file.index);
  if (!box.font) return false;
  box.caption = captionUtf8;
  box.lines = WrapLines(box.font, textCp932, kTextWidthMax);
  if (yesNo) box.buttons = {{"Yes", AnswerYes, {}}, {"No", AnswerNo, {}}};
  else box.buttons = {{"OK", AnswerOk, {}}};
  Layout(box);

  // Drawn into the window's own framebuffer: no renderer, so nothing makes
  // SDL build the window a second time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  box.window = SDL_CreateWindow(captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.width,
                                box.height, SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN);
  if (!box.window) {
    TTF_CloseFont(box.font);
    return false;
  }
  if (SDL_Window* main = MainSdlWindow()) SDL_SetWindowModalFor(box.window, main);
  SDL_ShowWindow(box.window);
  SDL_RaiseWindow(box.window);
  *answer = RunBox(box, yesNo ? AnswerNo : AnswerOk);
  SDL_DestroyWindow(box.window);
  TTF_CloseFont(box.font);
  // The game's window comes back to the front with the keyboard.
  if (SDL_Window* main = MainSdlWindow()) SDL_RaiseWindow(main);
  return true;
}

}  // namespace plat::sdl
