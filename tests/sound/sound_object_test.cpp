// Sound objects: mixes played in turn, restarts, the parameter tables and
// their limits, the echo, pause, release and restore.
#include "sound_fixture.h"

namespace soundtest {
namespace {

// Every test here loads the copied square WAV as SOUND/SQ.WAV, so its numbers follow from that
// file: 16-bit mono at 44100 Hz, 8820 data bytes, 100 ms of sound.
class SoundObjects : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The base SetUp runs before the copy, so the fixture's folders exist when the file is
    // written.
    CopyFixture("square_s16_mono_44100.wav", "SOUND/SQ.WAV");
  }
  // Which mixes are at the very start of the sound (just restarted).
  std::vector<int> MixesAtStart(int id) {
    // Collects the mixes that are playing at cursor 0. Right after a Play, only the mix just
    // started should qualify, because the renders between plays move the cursors of earlier mixes
    // past 0.
    std::vector<int> out;
    for (int m = 0; m < SoundObjectTable[id].mixCount; ++m) {
      const hl::VoiceState v = Voice(id, m);
      if (v.playing && v.position == 0) out.push_back(m);
    }
    return out;
  }
};

TEST_F(SoundObjects, MixesPlayInTurnForEveryMixCount) {
  // Restart() frees the table on each pass, so the load is expected to get id 0 again.
  for (int mixes = 1; mixes <= SoundMixMax; ++mixes) {
    SCOPED_TRACE(testing::Message() << mixes << " mixes");
    Restart();
    const int id = qzSound::LoadObject("SOUND/SQ.WAV", mixes);
    ASSERT_EQ(id, 0);
    ASSERT_EQ(SoundObjectTable[id].mixCount, mixes);
    // Plays one time more than there are mixes so the turn wraps. With 3 mixes, plays 0, 1, 2 and
    // 3 start mixes 0, 1, 2 and then 0 again. The wrapped play restarts mix 0 instead of adding a
    // voice, so the voice count stays at the mix count.
    for (int play = 0; play <= mixes; ++play) {
      qzSound::Play(id, -1);
      EXPECT_EQ(MixesAtStart(id), std::vector<int>{play % mixes}) << "play " << play;
      // 5 ms is far below the 100 ms sound, so every mix started earlier is still playing but no
      // longer at cursor 0.
      hl::RenderAudioMs(5);
    }
    // Every mix took a turn, so all are playing at once (overlapping).
    EXPECT_EQ(hl::PlayingVoices(), mixes);
  }
}

TEST_F(SoundObjects, OneMixSoundRestartsOnEverySecondPlay) {
  const std::vector<uint8_t> raw = RawData(ReadBytes(Fixture("square_s16_mono_44100.wav")));
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 1);
  qzSound::Play(id, -1);
  hl::RenderAudioMs(30);
  // 30 ms at 44100 Hz is 1323 frames of 2 bytes each, so the cursor is at byte 2646.
  EXPECT_EQ(Voice(id, 0).position, 1323u * 2);
  qzSound::Play(id, -1);
  const std::vector<int16_t> out = hl::RenderAudioMs(5);
  // The output is interleaved stereo, so out[2*i] is the left sample of frame i. 220 frames cover
  // the first 5 ms of the restarted sound.
  for (std::size_t i = 0; i < 220; ++i) ASSERT_NEAR(out[2 * i], SampleS16(raw, i), 1.0) << "from the start again";
  EXPECT_EQ(hl::PlayingVoices(), 1);
}

TEST_F(SoundObjects, BadIdsAndMixIndexesDoNothing) {
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 2);
  // The list mixes ids outside the table with 5, which nothing in this test loaded. Each call must
  // return without playing, changing anything or raising a box.
  for (int bad : {-1, 70, 1000, 5}) {
    qzSound::Play(bad, -1);
    qzSound::PlayLoop(bad, 0);
    qzSound::SetVolume(bad, -10, -1);
    qzSound::Stop(bad, -1);
    qzSound::TogglePause(bad, -1);
    qzSound::Echo(bad, 0, 3, 1);
    qzSound::FreeObject(bad);
    EXPECT_EQ(qzSound::GetPlayPosition(bad), 0u);
  }
  // The object has only mixes 0 and 1, so mix index 2 plays nothing and pan mix 7 leaves mix 1 at
  // 0.
  qzSound::Play(id, 2);
  qzSound::SetPan(id, 10, 7);
  EXPECT_EQ(hl::PlayingVoices(), 0);
  EXPECT_EQ(Voice(id, 1).pan, 0);
  EXPECT_TRUE(hl::Boxes().empty());
}

TEST_F(SoundObjects, ParameterTablesClampToTheirRanges) {
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 1);
  // Each row calls op(id, arg, 0) on mix 0 and gives the state expected afterwards. The rows run
  // in order, so every expectation includes the rows before it.
  struct Case {
    void (*op)(int, int, int);
    int arg;
    uint32_t frequency;
    int pan, volume;
  } cases[] = {
      {qzSound::AddFrequency, -1000, 100, 0, 0},       // below 100 Hz, and below zero
      {qzSound::AddFrequency, 5, 600, 0, 0},
      {qzSound::SetFrequency, 100000, 100000, 0, 0},   // base + 10,000,000 Hz
      {qzSound::SetFrequency, -3, 44100 - 300, 0, 0},
      {qzSound::AddFrequency, 1000, 100000, 0, 0},
      {qzSound::SetPan, 150, 100000, 10000, 0},
      {qzSound::AddPan, -150, 100000, -5000, 0},
      {qzSound::AddPan, -100, 100000, -10000, 0},
      {qzSound::SetVolume, 5, 100000, -10000, 0},
      {qzSound::SetVolume, -150, 100000, -10000, -10000},
      {qzSound::AddVolume, 30, 100000, -10000, -7000},
      {qzSound::AddVolume, 100, 100000, -10000, 0},
  };
  for (const Case& c : cases) {
    // Frequency steps are 100 Hz. -1000 clamps at 100, and +5 gives 600. SetFrequency is relative
    // to the file's 44100: -3 gives 43800. Adding 1000 to that clamps at 100000. Pan and volume
    // steps are 100: pan 150 clamps to 10000, and -150 then gives -5000. Volume 5 clamps to 0,
    // -150 clamps to -10000, and +30 gives -7000.
    c.op(id, c.arg, 0);
    const SoundMix& mix = SoundObjectTable[id].mixes[0];
    EXPECT_EQ(mix.frequency, c.frequency);
    EXPECT_EQ(mix.pan, c.pan);
    EXPECT_EQ(mix.volume, c.volume);
    const hl::VoiceState v = Voice(id, 0);
    // The voice is checked as well as the table, so a value stored but not passed on to the buffer
    // would fail here.
    EXPECT_EQ(v.frequency, c.frequency) << "the buffer follows the table";
    EXPECT_EQ(v.pan, c.pan);
    EXPECT_EQ(v.volume, c.volume);
  }
  qzSound::PanLeft(id, -1);
  EXPECT_EQ(Voice(id, 0).pan, -10000);
  qzSound::PanRight(id, -1);
  EXPECT_EQ(Voice(id, 0).pan, 10000);
  // After the resets, pan and volume are back to 0 and the frequency is the file's own 44100 Hz.
  qzSound::ResetPan(id, -1);
  qzSound::ResetVolume(id, -1);
  qzSound::ResetFrequency(id, -1);
  const hl::VoiceState v = Voice(id, 0);
  EXPECT_EQ(v.pan, 0);
  EXPECT_EQ(v.volume, 0);
  EXPECT_EQ(v.frequency, 44100u);
}

TEST_F(SoundObjects, EchoRepeatsAtFallingVolumeOncePerPeriod) {
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 3);
  ASSERT_EQ(SoundObjectTable[id].echoStep, 0);
  // The -2000 volume set here is not what the echo's first play uses: mix 0 is checked at 0 just
  // below.
  qzSound::SetVolume(id, -20, -1);
  qzSound::Play(id, -2);
  EXPECT_EQ(SoundObjectTable[id].echoStep, 1);
  EXPECT_EQ(Voice(id, 0).volume, 0) << "an echo starts from the plain settings";
  EXPECT_EQ(SoundObjectTable[id].nextMix, 1);
  FrameDelta = 0.05f;  // 50 ms frames, period 100 ms: a repeat every second frame
  std::vector<int> volumes;
  for (int frame = 0; frame < 10; ++frame) {
    // Echo advances nextMix only when it plays a repeat, so a change means the mix in `before` has
    // just sounded. Its volume is then recorded.
    const int before = SoundObjectTable[id].nextMix;
    // Period 100 ms, three repeats, volume step 10, that is -1000 per repeat. Ten 50 ms frames
    // allow five periods, but only three repeats play. The turn goes 1, 2, 0 and back to 1.
    qzSound::Echo(id, 100, 3, 10);
    if (SoundObjectTable[id].nextMix != before) volumes.push_back(Voice(id, before).volume);
  }
  EXPECT_EQ(volumes, (std::vector<int>{-1000, -2000, -3000}));
  EXPECT_EQ(SoundObjectTable[id].echoStep, 0) << "over after its count";
  EXPECT_EQ(SoundObjectTable[id].nextMix, 1) << "three repeats went round the three mixes";
}

TEST_F(SoundObjects, EchoPanBouncesBetweenTheSides) {
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 2);
  qzSound::Play(id, -2);
  // The echo picks its first side as +1 or -1, so the test checks only that it is one of those
  // values.
  const int direction = SoundObjectTable[id].echoPanDirection;
  ASSERT_TRUE(direction == 1 || direction == -1);
  FrameDelta = 0.1f;
  // 0.1 s * 100 * 2 = 20 per repeat: 20, 30 (turned), 10, -10, -30 (turned).
  std::vector<int> pans;
  for (int i = 0; i < 5; ++i) {
    // The call moves the turn on, so the mix that will carry this repeat is read first.
    const int mix = SoundObjectTable[id].nextMix;
    qzSound::EchoPan(id, 100, 5, 1, 2);
    // Multiplying by the starting direction makes the expected list hold whichever side the echo
    // began on.
    pans.push_back(Voice(id, mix).pan * direction);
  }
  EXPECT_EQ(pans, (std::vector<int>{2000, 3000, 1000, -1000, -3000}));
}

TEST_F(SoundObjects, NegativeMixCountLoadsWithoutEchoUntilRestored) {
  // A mix count of -4 gives 4 mixes with echoStep -1, which keeps Play(id, -2) from starting an
  // echo.
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", -4);
  ASSERT_GE(id, 0);
  EXPECT_EQ(SoundObjectTable[id].mixCount, 4);
  EXPECT_EQ(SoundObjectTable[id].echoStep, -1);
  qzSound::Play(id, -2);
  EXPECT_EQ(SoundObjectTable[id].echoStep, -1) << "no echo starts";
  // Mix 2 settings in steps of 100: volume -1200, pan 700, and frequency 44100 - 10000 = 34100.
  // Restore must carry them over to the rebuilt buffer.
  qzSound::SetVolume(id, -12, 2);
  qzSound::SetPan(id, 7, 2);
  qzSound::SetFrequency(id, -100, 2);
  qzSound::Restore();
  EXPECT_EQ(SoundObjectTable[id].mixCount, 4);
  EXPECT_EQ(SoundObjectTable[id].echoStep, 0) << "reloaded with 4 mixes";
  // Play(id, -2) still moved the turn from 0 to 1, and Restore keeps it.
  EXPECT_EQ(SoundObjectTable[id].nextMix, 1) << "the turn survives";
  const hl::VoiceState v = Voice(id, 2);
  EXPECT_EQ(v.volume, -1200);
  EXPECT_EQ(v.pan, 700);
  EXPECT_EQ(v.frequency, 34100u);
}

TEST_F(SoundObjects, TogglePauseKeepsTheCursorAndReplaysAFinishedMix) {
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 1);
  qzSound::TogglePause(id, 0);
  EXPECT_TRUE(Voice(id, 0).playing) << "a mix that never played starts from 0";
  // 200 ms is longer than the 100 ms sound, so the mix ends by itself.
  hl::RenderAudioMs(200);
  ASSERT_FALSE(Voice(id, 0).playing);
  qzSound::TogglePause(id, -1);
  EXPECT_TRUE(Voice(id, 0).playing) << "finished by itself: plays again from its kept cursor";
  hl::RenderAudioMs(40);
  qzSound::TogglePause(id, 0);
  const uint32_t kept = SoundObjectTable[id].mixes[0].pausePosition;
  // The replay started at 0, and 40 ms at 44100 Hz is 1764 frames of 2 bytes, so the kept cursor
  // is 3528.
  EXPECT_EQ(kept, 1764u * 2);
  EXPECT_FALSE(Voice(id, 0).playing);
  // While paused, rendering must not move the cursor. The resume below has to land exactly on the
  // kept byte and must not loop.
  hl::RenderAudioMs(40);
  qzSound::TogglePause(id, 0);
  EXPECT_EQ(Voice(id, 0).position, kept);
  EXPECT_FALSE(Voice(id, 0).looping);
}

TEST_F(SoundObjects, PlayLoopRepeatsAndStopRewinds) {
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 2);
  qzSound::PlayLoop(id, -2);
  EXPECT_EQ(SoundObjectTable[id].echoLooping, 1);
  EXPECT_EQ(SoundObjectTable[id].looping, 1);
  // 250 ms of a looping 100 ms sound leaves the cursor 50 ms into a pass: 2205 frames, or 4410
  // bytes.
  hl::RenderAudioMs(250);
  EXPECT_TRUE(Voice(id, 0).playing) << "looping past its 100 ms";
  EXPECT_EQ(qzSound::GetPlayPosition(id), 2205u * 2);
  qzSound::Stop(id, -1);
  EXPECT_EQ(SoundObjectTable[id].echoStep, 0) << "a running echo ends";
  EXPECT_FALSE(Voice(id, 0).playing);
  EXPECT_EQ(Voice(id, 0).position, 0u);
}

TEST_F(SoundObjects, FreeObjectReleasesTheIdForTheNextLoad) {
  const int a = qzSound::LoadObject("SOUND/SQ.WAV", 3);
  const int b = qzSound::LoadObject("SOUND/SQ.WAV", 1);
  ASSERT_EQ(a, 0);
  ASSERT_EQ(b, 1);
  // The old handle of mix 2 is kept so that, after the free, GetVoiceState can show the buffer
  // itself is gone.
  const plat::SoundBuffer old = Buffer(a, 2);
  qzSound::FreeObject(a);
  hl::VoiceState v;
  EXPECT_FALSE(hl::GetVoiceState(old, v));
  EXPECT_EQ(SoundObjectTable[a].inUse, 0);
  // A freed entry goes back to one mix, an empty name and not in use, and id 0 becomes the lowest
  // free id again.
  EXPECT_EQ(SoundObjectTable[a].mixCount, 1);
  EXPECT_STREQ(SoundObjectTable[a].name, "");
  EXPECT_EQ(qzSound::LoadObject("SOUND/SQ.WAV", 1), 0) << "the lowest free id";
}

TEST_F(SoundObjects, ReleaseAndSystemSoundBringObjectsBack) {
  CopyFixture("square_u8_stereo_8000.wav", "ding.wav");
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 2);
  // Volume -5 on every mix (-500). It must survive both the system sound and the release/restore
  // cycle.
  qzSound::SetVolume(id, -5, -1);
  const int64_t before = hl::NowMicros();
  qzSound::PlaySystemSound(Path("ding.wav").c_str());
  EXPECT_GE(hl::NowMicros() - before, 100000) << "returns when the 0.1 s sound has played";
  EXPECT_TRUE(hl::SoundDeviceOpen());
  EXPECT_EQ(Voice(id, 1).volume, -500);
  qzSound::Release();
  EXPECT_FALSE(hl::SoundDeviceOpen());
  EXPECT_EQ(Buffer(id, 0), plat::NoSoundBuffer);
  // After Release the buffers are NoSoundBuffer, so this Play has nothing to start. SoundReady
  // stays 1, which lets Restore rebuild everything.
  qzSound::Play(id, -1);  // released: nothing to play, nothing breaks
  EXPECT_EQ(SoundReady, 1);
  qzSound::Restore();
  EXPECT_EQ(Voice(id, 0).volume, -500);
  qzSound::Play(id, -1);
  EXPECT_EQ(hl::PlayingVoices(), 1);
}

// A restore with no release before it (the device came back on its own)
// gives back the buffers it replaces: none of them keeps playing or stays
// allocated beside the reloaded ones.
TEST_F(SoundObjects, RestoreWithoutReleaseGivesBackTheOldBuffers) {
  for (int mixes : {1, 3}) {
    SCOPED_TRACE(testing::Message() << mixes << " mixes");
    Restart();
    const int id = qzSound::LoadObject("SOUND/SQ.WAV", mixes);
    ASSERT_EQ(id, 0);
    for (int m = 0; m < mixes; ++m) {
      // Each Play takes the next mix in turn. A 1 ms render keeps all of them playing at once.
      qzSound::Play(id, -1);
      hl::RenderAudioMs(1);
    }
    ASSERT_EQ(hl::PlayingVoices(), mixes);
    qzSound::Restore();
    EXPECT_EQ(hl::PlayingVoices(), 0) << "an old buffer still plays";
    int live = 0;
    // Counts which of the first 64 buffer handles still name a voice. After Restore only the
    // reloaded buffers, one per mix, may remain.
    for (int b = 0; b < 64; ++b) {
      hl::VoiceState v;
      live += hl::GetVoiceState(static_cast<plat::SoundBuffer>(b), v) ? 1 : 0;
    }
    EXPECT_EQ(live, mixes) << "only the reloaded buffers exist";
    qzSound::Play(id, -1);
    EXPECT_EQ(hl::PlayingVoices(), 1);
  }
}

}  // namespace
}  // namespace soundtest
