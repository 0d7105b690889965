// Sound side of the engine: sound objects, MIDI music, sound packs and streams.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

constexpr int SoundObjectCount = 70;
constexpr int SoundMixMax = 10;
// Longest file, resource or pack-entry name a sound object keeps.
constexpr int SoundNameMax = 30;
constexpr uint32_t StreamNoStopCursor = 0xFFFFFFFFu;

// Where a streamed sound is in its pack entry and in its four-second buffer.
struct SoundStream {
  uint32_t dataStart;   // pack-file offset of the entry's first sample byte
  uint32_t loopStart;   // where a looping stream goes on after the end
  uint32_t readPos;     // pack-file offset of the next bytes to read
  uint32_t dataSize;    // 0 for an object that is not streamed
  uint32_t consumed;    // sample bytes read so far, counted from dataStart
  uint32_t refillMark;  // buffer position where the last refill began
  uint32_t writePos;    // buffer position of the next refill
  uint32_t halfBytes;   // two seconds of sound
  uint32_t bufferBytes; // four seconds of sound
  uint32_t stopCursor;  // a kept play cursor, or StreamNoStopCursor
  uint32_t lastCursor;  // the play cursor at the last refill
  uint8_t silenceCount; // refills left before a finished stream stops
  uint32_t frameBytes;  // bytes of one sample frame: reads keep to whole frames
  uint8_t silenceByte;  // the sample byte of silence in the stream's format
  std::string packPath;
};

struct SoundMix {
  plat::SoundBuffer buffer;
  uint32_t frequency;      // Hz
  int volume;              // hundredths of a decibel, -10000 to 0
  int pan;                 // hundredths of a decibel, -10000 left to 10000 right
  uint32_t pausePosition;  // play cursor in bytes
};

struct SoundObject {
  int inUse;
  int mixCount;
  int nextMix;
  int echoStep;  // -1 no echo, 0 idle, k >= 1 the next repeat
  uint32_t baseFrequency;
  char name[SoundNameMax + 1];
  int fromPack;
  int looping;
  int echoLooping;
  float echoTimer;
  float echoPan;
  int echoPanDirection;
  SoundStream stream;
  SoundMix mixes[SoundMixMax];
};

extern SoundObject SoundObjectTable[SoundObjectCount];
extern int SoundReady;
extern int SoundDevice;    // 1 while the device exists
extern int PrimaryBuffer;  // 1 while the primary buffer exists
extern int SoundReloading;
extern int SoundLoadId;
extern std::string SoundPackPath;

extern int MidiOpen;
extern int MidiLoop;
extern int MidiFinished;

namespace qzSound {

// Device. The sound start of the screen set-up is Init, then ResetObjects.
int Init();
void ResetObjects();
int Release();
void Restore();
void PlaySystemSound(const char* name);

// Objects.
int LoadObject(const char* name, int mixes);
void FreeObject(int id);
int ReadWaveFile(const char* path, std::vector<uint8_t>& format, uint32_t& formatSize,
                 std::vector<uint8_t>& data, uint32_t& dataSize);
void Play(int id, int n);
void PlayLoop(int id, int n);
void Stop(int id, int n);
void TogglePause(int id, int n);
void Echo(int id, int periodMs, int count, int volumeStep);
void EchoPan(int id, int periodMs, int count, int volumeStep, int panSpeed);
unsigned GetPlayPosition(int id);

// Frequency, pan and volume of the selected mixes; arguments in hundreds of
// the field's unit.
void AddFrequency(int id, int delta, int n);
void SetFrequency(int id, int offset, int n);
void ResetFrequency(int id, int n);
void AddPan(int id, int delta, int n);
void SetPan(int id, int value, int n);
void ResetPan(int id, int n);
void PanLeft(int id, int n);
void PanRight(int id, int n);
void AddVolume(int id, int delta, int n);
void SetVolume(int id, int value, int n);
void ResetVolume(int id, int n);

// MIDI music.
int InitMidi();
void PlayMidi(const char* name, int loop);
void OnMidiEnd();
void StopMidi();
void CloseMidi();
void EndMidiLoop();

// Sound packs and streamed sounds.
void SetPackFile(const char* name);
int BuildPack(const char* packName, const char* folder, int fresh);
void AppendToPack(const char* packName, const char* wavName);
int LoadPack(const char* name, int mixes);
int LoadStream(const char* name, int loopOffset);
int Streaming();
int ResetStream(int id);
int SelectFormat(int channels, int rate, int bits);

}  // namespace qzSound
