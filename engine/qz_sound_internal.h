// Shared by the sound files of the engine.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/qz_sound.h"

namespace qzSound::detail {

// The object of an id that holds a sound while a device exists; null for
// anything else, so that every per-id operation can ignore a failed load's
// -1 and a freed id.
SoundObject* Object(int id);
// Calls f(mix) for the mixes that the selection n names: n >= 0 that mix
// (if the object has it), -2 the next mix in turn, any other negative n
// every mix.
template <class F>
void ForMixes(SoundObject& o, int n, F f) {
  if (n >= 0) {
    if (n < o.mixCount) f(o.mixes[n]);
  } else if (n == -2) {
    if (o.nextMix < o.mixCount) f(o.mixes[o.nextMix]);
  } else {
    for (int m = 0; m < o.mixCount; ++m) f(o.mixes[m]);
  }
}

// The checks every whole-sound load starts with (device, mix count, name
// length) and its id; -1 after the box of the failed check.
int BeginWholeLoad(const char* operation, const char* name, int mixes, const char* nameTooLongUtf8);
// The id a load fills: the lowest free one, or the one being reloaded; -1
// after the box "too many objects".
int TakeLoadId(const char* operation);
// The last steps of every whole-sound load: mixCount buffers of `format`
// holding `data`, the object's fields, the name. The id or -1.
int FillObject(int id, int mixes, const std::vector<uint8_t>& format, const std::vector<uint8_t>& data,
               int fromPack, const char* name, const char* operation);
// Applies a reloaded mix's kept settings, or takes a new mix's from its
// buffer.
void SetUpMix(SoundObject& o, SoundMix& mix);
void ReleaseBuffers(SoundObject& o);
// Loads every object in use again, with its kept settings.
void ReloadAll();
// The message box of the sound operations (texts given in UTF-8).
void ErrorBox(const char* operation, const char* messageUtf8);
bool NameTooLong(const char* name);

// Pack entries. A request is found under its upper-case spelling.
std::string PackName(const char* name);
// Moves the file to the format block of the entry `upperName`; false when
// the pack ends first (or holds an entry too broken to read past).
bool FindPackEntry(std::FILE* pack, const std::string& upperName, uint32_t& dataSize, uint32_t& formatSize);
// Moves to `offset`; false when the file does not reach it (a pack cut
// short since it was opened).
bool SeekInside(std::FILE* file, uint32_t offset);
// Reads exactly `size` bytes, never more than the file still holds.
bool ReadBlock(std::FILE* file, uint32_t size, std::vector<uint8_t>& out);

}  // namespace qzSound::detail
