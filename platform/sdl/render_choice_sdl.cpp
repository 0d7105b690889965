// Which SDL render driver draws the game. SDL builds a window anew when a
// renderer needs flags the window lacks, so the window is made with them from
// the start. An OpenGL that rasterises in software counts as no hardware: on
// a machine without graphics hardware it would cost more than the whole game.
#include "platform/sdl/render_choice_sdl.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace plat::sdl {
namespace {

bool IsGlDriver(const char* name) { return std::strncmp(name, "opengl", 6) == 0; }
bool IsGlesDriver(const char* name) { return std::strncmp(name, "opengles", 8) == 0; }

// Names the Mesa software rasterisers give as their renderer.
bool IsSoftwareRasteriser(std::string renderer) {
  for (char& c : renderer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"})
    if (renderer.find(word) != std::string::npos) return true;
  return false;
}

// OpenGL in hardware needs a graphics device node: a DRM device, or the
// device of the one vendor driver that does without one. Without any, the
// OpenGL there is can only rasterise in software, and loading it to ask would
// cost a large part of the start-up time and tens of megabytes of memory.
bool HasGraphicsDevice() {
  static const bool found = [] {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists("/dev/nvidiactl", ec)) return true;
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
  }();
  return found;
}

// Asked once: a context on the window, its renderer's name, then gone again.
bool GlRendersInHardware(SDL_Window* window) {
  static int known = -1;
  if (known >= 0) return known == 1;
  known = 0;
  if (!HasGraphicsDevice()) return false;
  if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0) return false;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kRendererName = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kRendererName) : nullptr;
  if (name && !IsSoftwareRasteriser(reinterpret_cast<const char*>(name))) known = 1;
  SDL_GL_MakeCurrent(window, nullptr);
  SDL_GL_DeleteContext(context);
  return known == 1;
}

}  // namespace

Uint32 WindowFlagsForRenderer() {
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) continue;
    if (IsGlesDriver(info.name)) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, info.name[8] == '2' ? 2 : 1);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, info.name[8] == '2' ? 0 : 1);
    }
    return IsGlDriver(info.name) && HasGraphicsDevice() ? SDL_WINDOW_OPENGL : 0;
  }
  return 0;
}

bool DriverRendersInHardware(int index, SDL_Window* window) {
  SDL_RendererInfo info;
  if (SDL_GetRenderDriverInfo(index, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
  return !IsGlDriver(info.name) || GlRendersInHardware(window);
}

}  // namespace plat::sdl
