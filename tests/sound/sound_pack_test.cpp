// Sound packs: building them from folders of WAV files, finding entries by
// name, broken packs, streamed entries refilled from the pack, and the
// change of the output format that reloads everything.
#include "sound_fixture.h"

namespace soundtest {
namespace {

// An 8 kHz 8-bit mono WAV whose k-th second holds the value 0x80 + 10 (k+1),
// so that the mixed output tells which second is playing.
std::vector<uint8_t> SecondsWav(double seconds) {
  // One byte per sample at 8000 Hz. Sample i falls in second i / 8000, so 4.9 s gives 39200 bytes
  // and 6 s gives 48000.
  std::vector<uint8_t> data(static_cast<std::size_t>(seconds * 8000));
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0x80 + 10 * (i / 8000 + 1));
  return WavImage(1, 1, 8000, 8, data);
}
// An unsigned 8-bit value 10(k+1) above the 0x80 midpoint is expected to come out scaled by 256 on
// the left channel. For second 0 that is 2560.
int SecondLevel(int k) { return 2560 * (k + 1); }

struct Entry {
  std::string name;
  uint32_t formatSize, dataSize;
};
// The entries of a pack, read by the format's own description.
std::vector<Entry> PackEntries(const std::vector<uint8_t>& p) {
  std::vector<Entry> out;
  std::size_t i = 0;
  // The top byte is widened to uint32_t before the shift by 24, so it lands in an unsigned value
  // rather than an int.
  auto u32 = [&](std::size_t at) { return p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (uint32_t{p[at + 3]} << 24); };
  while (i + 4 <= p.size()) {
    Entry e;
    e.dataSize = u32(i);
    i += 4;
    while (p[i]) e.name += static_cast<char>(p[i++]);
    // ++i steps over the name's zero terminator before the format size is read.
    e.formatSize = u32(++i);
    // Skips the 4 size bytes and both bodies to reach the next entry's data size.
    i += 4 + e.formatSize + e.dataSize;
    out.push_back(e);
  }
  return out;
}

// Writes one entry in the same layout as PackEntries reads, so packs (broken ones included) can be
// built byte by byte.
std::vector<uint8_t> EntryBytes(const std::string& name, const std::vector<uint8_t>& format,
                                const std::vector<uint8_t>& data) {
  std::vector<uint8_t> e;
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) e.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  u32(static_cast<uint32_t>(data.size()));
  for (char c : name) e.push_back(static_cast<uint8_t>(c));
  e.push_back(0);
  u32(static_cast<uint32_t>(format.size()));
  for (uint8_t b : format) e.push_back(b);
  for (uint8_t b : data) e.push_back(b);
  return e;
}
// In the canonical 44-byte image, bytes 20 to 35 are the 16-byte fmt body. Two zero bytes add a
// zero extra size, giving the 18-byte block the reader hands back for PCM.
std::vector<uint8_t> PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
  std::vector<uint8_t> wav = WavImage(1, channels, rate, bits, {});
  std::vector<uint8_t> f(wav.begin() + 20, wav.begin() + 36);
  f.push_back(0);
  f.push_back(0);
  return f;
}

class SoundPack : public SoundTest {
 protected:
  // Plays for `ms` in 50 ms frames with the per-frame refill, and returns
  // the left channel of what came out.
  std::vector<int16_t> StreamFor(int ms) {
    std::vector<int16_t> left;
    // Runs in 50 ms steps, so ms is rounded up to a multiple of 50. Streaming() must succeed after
    // every step.
    for (int t = 0; t < ms; t += 50) {
      const std::vector<int16_t> out = hl::RenderAudioMs(50);
      // The output is interleaved stereo; the even indexes are the left channel.
      for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
      EXPECT_EQ(qzSound::Streaming(), 1);
    }
    return left;
  }
  // The 6-second entry LONG.WAV of a fresh pack, opened as a stream.
  int LongStream(int loopOffset) {
    Put("w/LONG.WAV", SecondsWav(6));
    qzSound::BuildPack("s.pak", "w", 1);
    qzSound::SetPackFile("s.pak");
    return qzSound::LoadStream("LONG.WAV", loopOffset);
  }
  static int At(const std::vector<int16_t>& left, double seconds) {
    // Index of the output sample at that time at 44100 Hz. at() throws if the stream stopped
    // before then.
    return left.at(static_cast<std::size_t>(seconds * 44100));
  }
};

TEST_F(SoundPack, BuildsFromAFolderWithUpperCaseNamesAndFindsAnySpelling) {
  CopyFixture("square_s16_mono_44100.wav", "wavs/one.wav");
  CopyFixture("square_u8_stereo_8000.wav", "wavs/Two.Wav");
  CopyFixture("square_s16_stereo_22050.wav", "wavs/three.WAV");
  Put("wavs/notes.txt", {'h', 'i'});
  Put("wavs/broken.wav", {'R', 'I', 'F', 'F'});
  // notes.txt and the four-byte broken.wav give no entry. The others are stored under their
  // upper-case names.
  EXPECT_EQ(qzSound::BuildPack("snd.pak", "wavs", 1), 1);
  std::vector<std::string> names;
  for (const Entry& e : PackEntries(ReadBytes(Path("snd.pak")))) names.push_back(e.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ONE.WAV", "THREE.WAV", "TWO.WAV"}))
      << "upper case, without the folder; the unreadable file is left out";

  qzSound::SetPackFile("snd.pak");
  EXPECT_EQ(SoundPackPath, Path("snd.pak"));
  const int one = qzSound::LoadPack("one.wav", 2);
  // The lookup matches names whatever their case.
  const int two = qzSound::LoadPack("tWo.WaV", 1);
  ASSERT_EQ(one, 0);
  ASSERT_EQ(two, 1);
  EXPECT_EQ(SoundObjectTable[one].fromPack, 1);
  EXPECT_EQ(SoundObjectTable[one].mixCount, 2);
  EXPECT_EQ(Voice(two, 0).format.channels, 2);
  EXPECT_EQ(Voice(two, 0).format.bitsPerSample, 8);
  // A pack sound keeps its source format (stereo, 8-bit, 8000 Hz); nothing converts it to the
  // output format.
  EXPECT_EQ(Voice(two, 0).frequency, 8000u);
  // The pack sound plays the file's samples.
  const std::vector<uint8_t> raw = RawData(ReadBytes(Fixture("square_s16_mono_44100.wav")));
  qzSound::Play(one, -1);
  const std::vector<int16_t> out = hl::RenderAudioMs(20);
  // 882 frames are 20 ms at 44100 Hz.
  for (std::size_t i = 0; i < 882; ++i) ASSERT_NEAR(out[2 * i], SampleS16(raw, i), 1.0);

  // Without "fresh" the files are appended again; with it the pack restarts.
  qzSound::BuildPack("snd.pak", "wavs", 0);
  // With fresh = 0 the three files are appended again, so the pack holds six entries.
  EXPECT_EQ(PackEntries(ReadBytes(Path("snd.pak"))).size(), 6u);
  qzSound::BuildPack("snd.pak", "wavs", 1);
  EXPECT_EQ(PackEntries(ReadBytes(Path("snd.pak"))).size(), 3u);
  EXPECT_TRUE(hl::Boxes().empty());
}

TEST_F(SoundPack, EntrySearchSkipsLongFormatBlocksAndSurvivesBrokenPacks) {
  std::vector<uint8_t> odd(50, 0);
  // The format block is 50 bytes: 18 plus the 32 extra bytes declared at offset 16. The search
  // must skip all 50 to reach SECOND.WAV.
  odd[0] = 0x55;  // not PCM, with 32 extra bytes
  odd[16] = 32;
  std::vector<uint8_t> pack = EntryBytes("FIRST.WAV", odd, {1, 2, 3, 4});
  const std::vector<uint8_t> second = EntryBytes("SECOND.WAV", PcmFormat(1, 22050, 16), S16({100, 200, 300}));
  pack.insert(pack.end(), second.begin(), second.end());
  Put("good.pak", pack);
  qzSound::SetPackFile("good.pak");
  EXPECT_EQ(qzSound::LoadPack("second.wav", 1), 0);
  // Three 16-bit samples are 6 bytes.
  EXPECT_EQ(Voice(0, 0).bytes, 6u);
  // FIRST.WAV is found, but its non-PCM format gets no buffer, so only the buffer-creation box
  // appears.
  EXPECT_EQ(qzSound::LoadPack("first.wav", 1), -1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzSound::LoadPack : サウンドバッファが生成できません"});

  std::vector<uint8_t> longName = EntryBytes(std::string(200, 'N'), PcmFormat(1, 8000, 8), {1});
  longName.insert(longName.end(), second.begin(), second.end());
  std::vector<uint8_t> hugeSizes = EntryBytes("A.WAV", PcmFormat(1, 8000, 8), {1});
  // The data size becomes 0xFFFFFFFF, which points far past the end of the pack.
  hugeSizes[0] = hugeSizes[1] = hugeSizes[2] = hugeSizes[3] = 0xFF;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* request;
  } broken[] = {
      {"name longer than a pack name may be", longName, "SECOND.WAV"},
      {"pack ends inside a name", std::vector<uint8_t>(second.begin(), second.begin() + 8), "SECOND.WAV"},
      {"pack ends inside the sizes", std::vector<uint8_t>(second.begin(), second.begin() + 17), "SECOND.WAV"},
      {"sizes beyond the pack", hugeSizes, "A.WAV"},
      {"entry not in the pack", second, "THIRD.WAV"},
      {"empty pack", {}, "SECOND.WAV"},
  };
  // SECOND's bytes cut at 8 end inside its name, which starts after the 4 size bytes. Cut at 17,
  // they keep the name and terminator (15 bytes) plus 2 bytes of the format size. Every case must
  // make both loaders return -1 with the same read-failure box.
  for (const Case& c : broken) {
    SCOPED_TRACE(c.what);
    hl::ClearBoxes();
    Put("bad.pak", c.bytes);
    qzSound::SetPackFile("bad.pak");
    EXPECT_EQ(qzSound::LoadPack(c.request, 1), -1);
    EXPECT_EQ(qzSound::LoadStream(c.request, 0), -1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"qzSound::LoadPack : WAVEファイルを読み込めません",
                                                    "qzSound::LoadStream : WAVEファイルを読み込めません"}));
  }
}

TEST_F(SoundPack, LoaderLimitsAndAMissingPack) {
  const std::string name31(31, 'A');
  hl::ClearBoxes();
  // No pack has been named yet; a pack file that does not exist gives the same box further down.
  EXPECT_EQ(qzSound::LoadPack("X.WAV", 1), -1) << "no pack named yet";
  EXPECT_EQ(qzSound::LoadStream("X.WAV", 0), -1);
  qzSound::SetPackFile("missing.pak");
  EXPECT_EQ(qzSound::LoadPack("X.WAV", 1), -1);
  // The mix-count box appears even though the pack is missing, so the mix count is checked before
  // the pack is opened.
  EXPECT_EQ(qzSound::LoadPack("X.WAV", 11), -1);
  // A 31-character name is refused before any pack access.
  EXPECT_EQ(qzSound::LoadPack(name31.c_str(), 1), -1);
  EXPECT_EQ(qzSound::LoadStream(name31.c_str(), 0), -1);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "qzSound::LoadPack : パックファイル名が指定されていません",
                            "qzSound::LoadStream : パックファイル名が指定されていません",
                            "qzSound::LoadPack : パックファイル名が指定されていません",
                            "qzSound::LoadPack : ミックス数が多過ぎます",
                            "qzSound::LoadPack : ファイル名が長すぎます",
                            "qzSound::LoadStream : ファイル名が長すぎます",
                        }));
  Put("one.pak", EntryBytes("S.WAV", PcmFormat(1, 8000, 8), {1, 2}));
  qzSound::SetPackFile("one.pak");
  hl::ClearBoxes();
  // Fills every id in the table, so the next load by either loader finds no free object.
  for (int id = 0; id < SoundObjectCount; ++id) ASSERT_EQ(qzSound::LoadPack("S.WAV", 1), id);
  EXPECT_EQ(qzSound::LoadPack("S.WAV", 1), -1);
  EXPECT_EQ(qzSound::LoadStream("S.WAV", 0), -1);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"qzSound::LoadPack : オブジェクト数が多過ぎます",
                                                  "qzSound::LoadStream : オブジェクト数が多過ぎます"}));
}

TEST_F(SoundPack, ShortEntryIsLoadedWholeWithOneMix) {
  Put("w/SHORT.WAV", SecondsWav(4.9));
  qzSound::BuildPack("s.pak", "w", 1);
  qzSound::SetPackFile("s.pak");
  const int id = qzSound::LoadStream("short.wav", 0);
  ASSERT_EQ(id, 0);
  // The 39200-byte entry fits in one buffer, so no stream is set up (dataSize 0) and it gets a
  // single mix.
  EXPECT_EQ(SoundObjectTable[id].stream.dataSize, 0u);
  EXPECT_EQ(SoundObjectTable[id].mixCount, 1);
  EXPECT_EQ(SoundObjectTable[id].fromPack, 1);
  EXPECT_EQ(Voice(id, 0).bytes, 39200u);
}

TEST_F(SoundPack, NonLoopingStreamReadsTwoTwoOneOneThenSilenceAndStops) {
  const int id = LongStream(0);
  ASSERT_EQ(id, 0);
  const SoundStream& s = SoundObjectTable[id].stream;
  // 6 s is 48000 bytes. The buffer holds 4 s (32000 bytes) and is refilled in halves of 2 s (16000
  // bytes).
  EXPECT_EQ(s.dataSize, 48000u);
  EXPECT_EQ(s.bufferBytes, 32000u);
  EXPECT_EQ(s.halfBytes, 16000u);
  EXPECT_EQ(s.consumed, 16000u);
  EXPECT_EQ(Voice(id, 0).bytes, 32000u) << "four seconds, not the whole sound";

  qzSound::Play(id, -1);
  std::vector<uint32_t> reads;
  std::vector<int16_t> left;
  uint32_t consumed = s.consumed;
  // The 9000 ms bound stops the loop even if the voice never ends.
  for (int t = 0; t < 9000 && Voice(id, 0).playing; t += 50) {
    const std::vector<int16_t> part = StreamFor(50);
    left.insert(left.end(), part.begin(), part.end());
    // The difference is taken modulo dataSize so a read that wraps to the start still counts
    // forward. For example, 40000 to 8000 counts (8000 + 48000 - 40000) % 48000 = 16000.
    if (s.consumed != consumed) reads.push_back((s.consumed + s.dataSize - consumed) % s.dataSize);
    consumed = s.consumed;
  }
  EXPECT_EQ(reads, (std::vector<uint32_t>{16000, 8000, 8000, 16000}))
      << "2 s, 1 s, 1 s, then a refill of 2 s of silence from the start";
  EXPECT_FALSE(Voice(id, 0).playing);
  EXPECT_NEAR(left.size() / 44100.0, 6.0, 0.06) << "it stops at the next refill point";
  for (int k = 0; k < 6; ++k) EXPECT_EQ(At(left, k + 0.5), SecondLevel(k)) << "second " << k;
  // Starts 10 samples past 6 s, which leaves room around the boundary. From there on everything
  // must be zero until playback stops.
  for (std::size_t i = 6 * 44100 + 10; i < left.size(); ++i) ASSERT_EQ(left[i], 0) << "silence, then the end";
}

TEST_F(SoundPack, LoopingStreamGoesOnFromItsLoopOffset) {
  // A 16000-byte loop offset is 2 s, so after second 5 playback goes back to second 2.
  const int id = LongStream(16000);
  ASSERT_GE(id, 0);
  EXPECT_EQ(SoundObjectTable[id].stream.loopStart - SoundObjectTable[id].stream.dataStart, 16000u);
  qzSound::PlayLoop(id, -1);
  const std::vector<int16_t> left = StreamFor(14000);
  EXPECT_TRUE(Voice(id, 0).playing);
  const int expected[] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5};
  for (int t = 0; t < 14; ++t) EXPECT_EQ(At(left, t + 0.5), SecondLevel(expected[t])) << "at " << t << ".5 s";
  // Played again, it starts over from the beginning.
  qzSound::Play(id, -1);
  const std::vector<int16_t> again = StreamFor(1000);
  EXPECT_EQ(At(again, 0.5), SecondLevel(0));
}

TEST_F(SoundPack, RefillProblemsShowTheirBoxes) {
  const int id = LongStream(0);
  qzSound::Play(id, -1);
  hl::RenderAudioMs(50);
  const std::vector<uint8_t> whole = ReadBytes(Path("s.pak"));
  // The pack is cut to 20 bytes, before any sample data. The next refill fails, and ResetStream
  // fails the same way.
  Put("s.pak", std::vector<uint8_t>(whole.begin(), whole.begin() + 20));  // cut before the samples
  EXPECT_EQ(qzSound::Streaming(), 0);
  EXPECT_EQ(qzSound::ResetStream(id), 0);
  // With the file gone, the box is the same one shown when no pack was named.
  fs::remove(Path("s.pak"));
  EXPECT_EQ(qzSound::Streaming(), 0);
  EXPECT_EQ(qzSound::ResetStream(id), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "qzSound::Streaming : ストリーミング再生できません",
                            "qzSound::ResetStream : ストリーミング再生できません",
                            "qzSound::Streaming : パックファイル名が指定されていません",
                            "qzSound::ResetStream : パックファイル名が指定されていません",
                        }));
  Put("s.pak", whole);
  // A failed refill does not end streaming; it is tried again once the file is back.
  EXPECT_EQ(qzSound::Streaming(), 1) << "the next pass tries again";
}

TEST_F(SoundPack, SelectFormatSetsTheOutputAndReloadsEveryObject) {
  CopyFixture("square_s16_mono_44100.wav", "SOUND/SQ.WAV");
  const int stream = LongStream(8000);
  const int plain = qzSound::LoadObject("SOUND/SQ.WAV", 3);
  // Pan -20 on mix 1, which is -2000 and is checked after the reload.
  qzSound::SetPan(plain, -20, 1);
  // The pack path is pointed elsewhere on purpose. The reload has to reopen the stream from its
  // own pack and leave the path set to it.
  qzSound::SetPackFile("elsewhere.pak");
  // Arguments 2, 22, 16 give stereo, 22050 Hz, 16 bits. blockAlign is 2 × 2 = 4, and 4 × 22050 =
  // 88200 bytes a second.
  EXPECT_EQ(qzSound::SelectFormat(2, 22, 16), 1);
  const plat::WaveFormat f = hl::PrimarySoundFormat();
  EXPECT_EQ(f.samplesPerSec, 22050u);
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.blockAlign, 4);
  EXPECT_EQ(f.avgBytesPerSec, 4u * 22050);
  EXPECT_EQ(Voice(plain, 1).pan, -2000) << "reloaded with its settings";
  EXPECT_EQ(SoundObjectTable[stream].stream.loopStart - SoundObjectTable[stream].stream.dataStart, 8000u);
  EXPECT_EQ(SoundPackPath, Path("s.pak")) << "the stream's own pack";
  EXPECT_TRUE(hl::Boxes().empty());

  // A refused format leaves every object without buffers. The plays below do nothing, yet
  // Streaming() still returns 1.
  EXPECT_EQ(qzSound::SelectFormat(3, 44, 16), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzSound::SelectFormat : 再生フォーマットを変更できません"});
  EXPECT_EQ(Buffer(plain, 0), plat::NoSoundBuffer) << "left without buffers";
  qzSound::Play(plain, -1);
  qzSound::Play(stream, -1);
  EXPECT_EQ(qzSound::Streaming(), 1);
  EXPECT_EQ(hl::PlayingVoices(), 0);
  // 8 gives 8000 Hz. A format change that works rebuilds the buffers the failed one lost.
  EXPECT_EQ(qzSound::SelectFormat(1, 8, 8), 1);
  EXPECT_EQ(hl::PrimarySoundFormat().samplesPerSec, 8000u);
  qzSound::Play(plain, -1);
  EXPECT_EQ(hl::PlayingVoices(), 1) << "a later change brings them back";
}

}  // namespace
}  // namespace soundtest
