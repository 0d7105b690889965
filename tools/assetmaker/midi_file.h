#pragma once
// Standard MIDI Files (format 1): tracks of timed events.

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetmaker {

class MidiTrack {
 public:
  explicit MidiTrack(std::string_view name);
  void Tempo(std::uint32_t tick, int beatsPerMinute);
  void TimeSignature(std::uint32_t tick, int numerator, int denominatorPower);
  void Program(std::uint32_t tick, int channel, int program);
  void Controller(std::uint32_t tick, int channel, int controller, int value);
  // A note from tick for length ticks.
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  // The track chunk, closed by end-of-track at endTick (every event must lie
  // at or before it).
  std::vector<std::uint8_t> Encode(std::uint32_t endTick) const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // at one tick: set-up first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
  };
  void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
  std::vector<Event> events_;
};

std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerBeat,
                                         std::uint32_t endTick);

}  // namespace assetmaker
