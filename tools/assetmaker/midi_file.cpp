/*
 * Builds Standard MIDI File bytes from tracks of timed events. Each MidiTrack method only appends
 * an (tick, order, bytes) event, so events may be added in any order. Encode sorts a copy of them,
 * writes each as a delta time plus its bytes, closes the track at a given end tick and wraps it in
 * an MTrk chunk. EncodeMidiFile writes the MThd header and then every track's chunk, all closed at
 * the same end tick.
 */
#include "midi_file.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "byte_writer.h"

namespace assetmaker {
namespace {

// Note-offs sort before note-ons so that a key ending and restarting on one tick is released
// before it is struck again.
enum Order { kSetUp = 0, kNoteOff = 1, kNoteOn = 2 };

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

// Splits the value into 7-bit groups, low group first, then emits them high first with 0x80 set on
// all but the last. For example, 480 gives groups 0x60 and 0x03, written as 0x83 0x60. Five groups
// cover all 32 bits.
void VariableLength(ByteWriter& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.U8(groups[--count] | 0x80);
  out.U8(groups[0]);
}

}  // namespace

MidiTrack::MidiTrack(std::string_view name) {
  // Track-name meta event: type 0x03, a one-byte length, then the text.
  std::vector<std::uint8_t> meta = {0xFF, 0x03, Byte(name.size())};
  meta.insert(meta.end(), name.begin(), name.end());
  Add(0, kSetUp, std::move(meta));
}

void MidiTrack::Tempo(std::uint32_t tick, int beatsPerMinute) {
  // For example, 150 beats per minute gives 400000 microseconds per beat, written as the three
  // big-endian bytes 0x06 0x1A 0x80.
  const std::uint32_t microsPerBeat = 60000000u / static_cast<std::uint32_t>(beatsPerMinute);
  Add(tick, kSetUp, {0xFF, 0x51, 0x03, Byte(microsPerBeat >> 16), Byte((microsPerBeat >> 8) & 0xFF),
                     Byte(microsPerBeat & 0xFF)});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominatorPower) {
  // The denominator is a power of two (2 means quarter notes), followed by 24 MIDI clocks per
  // click and 8 thirty-second notes per quarter.
  Add(tick, kSetUp, {0xFF, 0x58, 0x04, Byte(numerator), Byte(denominatorPower), 24, 8});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  Add(tick, kSetUp, {Byte(0xC0 | channel), Byte(program)});
}

void MidiTrack::Controller(std::uint32_t tick, int channel, int controller, int value) {
  Add(tick, kSetUp, {Byte(0xB0 | channel), Byte(controller), Byte(value)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  if (key < 0 || key > 127) throw std::out_of_range("MIDI key out of range");
  Add(tick, kNoteOn, {Byte(0x90 | channel), Byte(key), Byte(velocity)});
  // The release lands at tick + length, with velocity 0.
  Add(tick + length, kNoteOff, {Byte(0x80 | channel), Byte(key), 0});
}

void MidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

std::vector<std::uint8_t> MidiTrack::Encode(std::uint32_t endTick) const {
  // Sorting a copy keeps Encode const. The stable sort keeps insertion order among events sharing
  // both tick and order.
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  ByteWriter body;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    // Since the events are sorted, every delta is non-negative. This check also keeps endTick -
    // now below from wrapping around.
    if (e.tick > endTick) throw std::logic_error("MIDI event after the end of its track");
    VariableLength(body, e.tick - now);
    body.Bytes(e.bytes);
    now = e.tick;
  }
  VariableLength(body, endTick - now);
  body.Bytes({0xFF, 0x2F, 0x00});

  ByteWriter chunk;
  chunk.Text("MTrk");
  // The length counts only the body, not the tag or the length field itself.
  chunk.Be32(static_cast<std::uint32_t>(body.size()));
  chunk.Bytes(body.bytes());
  return std::move(chunk.bytes());
}

std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerBeat,
                                         std::uint32_t endTick) {
  ByteWriter out;
  out.Text("MThd");
  out.Be32(6);
  out.Be16(1);  // format 1: simultaneous tracks
  out.Be16(static_cast<unsigned>(tracks.size()));
  out.Be16(static_cast<unsigned>(ticksPerBeat));
  for (const MidiTrack& track : tracks) out.Bytes(track.Encode(endTick));
  return std::move(out.bytes());
}

}  // namespace assetmaker
