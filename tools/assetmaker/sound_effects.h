#pragma once
// The two sound effects, synthesized.

#include <cstdint>
#include <vector>

namespace assetmaker {

constexpr std::uint32_t kSoundRate = 22050;

// The shot: a short blip falling in pitch (about 0.1 s).
std::vector<std::int16_t> SynthesizeShot();
// The blast: a noise burst with a low thump, dying away (about 0.4 s).
std::vector<std::int16_t> SynthesizeBlast();

}  // namespace assetmaker
