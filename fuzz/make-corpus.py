#!/usr/bin/env python3
# Makes the seed corpus of every fuzz target from the stand-in assets (the
# IMAGE, SOUND and MIDI folders beside the built programs) and the test
# fixtures, hostile ones included.
#   fuzz/make-corpus.py BIN_DIR OUT_DIR     (OUT_DIR/<target>/ per target)
import os
import struct
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
fixtures = os.path.join(root, "tests", "fixtures")
bin_dir, out_dir = sys.argv[1], sys.argv[2]


def files(folder, *suffixes, limit=1 << 20):
    if not os.path.isdir(folder):
        return []
    found = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.lower().endswith(suffixes) and os.path.getsize(path) <= limit:
            found.append(path)
    return found


def read(path):
    with open(path, "rb") as f:
        return f.read()


def put(target, name, data):
    folder = os.path.join(out_dir, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def copy_all(target, paths):
    for p in paths:
        put(target, os.path.basename(p), read(p))


def one_per_row_padding(pictures):
    """The smallest 24-bit picture of each row padding (0 to 3 bytes)."""
    seen, kept = set(), []
    for p in sorted(pictures, key=lambda p: (os.path.getsize(p), p)):
        data = read(p)
        padding = -struct.unpack("<i", data[18:22])[0] * 3 % 4
        if data[28] == 24 and padding not in seen:
            seen.add(padding)
            kept.append(p)
    return kept


# --- plain files -----------------------------------------------------------
# The fixtures hold every kind of bitmap the reader takes. The stand-in
# pictures are all 24-bit and bottom-up, so they add only their row paddings:
# more of them reach no further code, and larger ones only slow each run.
small_pictures = files(os.path.join(bin_dir, "IMAGE"), ".bmp", limit=64 << 10)
for target in ("bmp", "picture"):
    copy_all(target, files(os.path.join(fixtures, "bmp"), ".bmp") + one_per_row_padding(small_pictures))
wavs = files(os.path.join(fixtures, "sound"), ".wav") + files(os.path.join(bin_dir, "SOUND"), ".wav")
copy_all("wav", wavs)
songs = files(os.path.join(fixtures, "sound"), ".mid") + files(os.path.join(bin_dir, "MIDI"), ".mid")
for target in ("midi", "synth"):
    copy_all(target, songs)

# --- command strings: the first byte sizes the answer ----------------------
scripts = {
    "loop": 'open "A.MID" type sequencer alias midi\nseek midi to start\nplay midi notify\n'
            "status midi mode\nstop midi\nclose midi",
    "engine": 'open "A.MID" type sequencer alias midi\nplay midi notify\nstatus midi mode\n'
              "seek midi to start\nplay midi\nstatus midi mode\nstop midi\nclose midi",
    "no_song": 'open "B.MID" type sequencer alias midi\nplay midi\nclose midi',
    "errors": 'open "A.MID" type waveaudio alias w\nopen\nplay\nseek midi to end\n'
              'open "A.MID" alias m\nopen "A.MID" alias m\nPLAY M NOTIFY\nstatus m\nclose m',
}
for i, (name, text) in enumerate(scripts.items()):
    put("mci", name, bytes([8 + 7 * i]) + text.encode())


# --- sound packs ------------------------------------------------------------
def wave_parts(data):
    """The 18-byte format block (plus its extra bytes) and the samples."""
    pos, fmt, samples = 12, None, None
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = body[:16] + b"\0\0" if len(body) < 18 else body[:18 + struct.unpack("<H", body[16:18])[0]]
        elif cid == b"data":
            samples = body
        pos += 8 + size + (size & 1)
    return fmt, samples


def sound_entry(name, wav):
    fmt, samples = wave_parts(read(wav))
    return struct.pack("<I", len(samples)) + name.encode() + b"\0" + struct.pack("<I", len(fmt)) + fmt + samples


for i, wav in enumerate(wavs):
    other = wavs[(i + 1) % len(wavs)]
    put("soundpack", "pack%d" % i, sound_entry("X.WAV", other) + sound_entry("A.WAV", wav) + sound_entry("B.WAV", other))
put("soundpack", "one", sound_entry("B.WAV", wavs[0]))


# --- streamed sounds: A.WAV at least five seconds long by its byte rate -------
# The stream target takes the loop offset from the input's last four bytes
# and what happens on the way from the fifth last (see stream_fuzz.cpp).
def stream_entry(name, wav, seconds, byte_rate=None):
    fmt, samples = wave_parts(read(wav))
    if byte_rate is not None:
        fmt = fmt[:8] + struct.pack("<I", byte_rate) + fmt[12:]
    rate = struct.unpack("<I", fmt[8:12])[0]
    size = seconds * rate
    data = (samples * (size // len(samples) + 1))[:size]
    return struct.pack("<I", len(data)) + name.encode() + b"\0" + struct.pack("<I", len(fmt)) + fmt + data


sound_fixture = os.path.join(fixtures, "sound")
streams = {
    # A true byte rate: 11 kHz 8-bit mono, five seconds.
    "mono8": stream_entry("A.WAV", os.path.join(sound_fixture, "square_u8_mono_11025.wav"), 5),
    # Byte rates far below the sample rate make short entries stream.
    "slow16": stream_entry("A.WAV", os.path.join(sound_fixture, "square_s16_stereo_22050.wav"), 7, 1000),
    "slow8": stream_entry("A.WAV", os.path.join(sound_fixture, "square_u8_mono_11025.wav"), 5, 300),
    "tiny": stream_entry("A.WAV", os.path.join(sound_fixture, "square_u8_mono_11025.wav"), 5, 1),
}
for i, (name, entry) in enumerate(streams.items()):
    ahead = sound_entry("X.WAV", wavs[0])
    for choice in (0, 7, 0xE1):
        put("stream", "%s_%d" % (name, choice), ahead + entry + bytes([choice]) + struct.pack("<i", 1000 * i + 3))
put("stream", "short", sound_entry("A.WAV", wavs[0]) + bytes(5))


# --- image packs ------------------------------------------------------------
def pixels15(bmp):
    """The pixels of a 24-bit bitmap as 15-bit values, rows from the top."""
    width, height = struct.unpack("<ii", bmp[18:26])
    offset = struct.unpack("<I", bmp[10:14])[0]
    rows, stride = abs(height), (width * 3 + 3) & ~3
    out = []
    for y in range(rows):
        src = y if height < 0 else rows - 1 - y
        row = bmp[offset + src * stride:offset + src * stride + width * 3]
        for x in range(width):
            b, g, r = row[3 * x:3 * x + 3]
            out.append(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3))
    return width, rows, out


def picture_entry(name, bmp):
    width, height, px = pixels15(read(bmp))
    return struct.pack("<HH", width, height) + name.encode() + b"\0" + struct.pack("<%dH" % len(px), *px)


pictures = [p for p in small_pictures if read(p)[28] == 24 and os.path.getsize(p) <= 16 << 10][:12]
for i, bmp in enumerate(pictures):
    other = pictures[(i + 1) % len(pictures)]
    put("imagepack", "pack%d" % i, picture_entry("C.BMP", other) + picture_entry("A.BMP", bmp) + picture_entry("B.BMP", other))

# --- the score and replay files ----------------------------------------------
scores = {"plain": b"750" + bytes(252), "negative": b"  \t-1234abc", "huge": b"99999999999999999999",
          "low": b"-2147483649", "sign": b"+42", "text": b"abc123", "empty": b""}
for name, data in scores.items():
    put("hiscore", name, data)
    put("replay", name, data)
    put("intfile", name, data)
put("hiscore", "long", b"7" * 300)
put("replay", "long", b" " * 64990 + b"123456789")

# --- the data-folder file: its first line names the folder --------------------
folders = {"plain": b"/srv/games\n", "slash": b"/srv/games/\nsecond line\n", "backslash": b"D:\\GAMES\\\n",
           "crlf": b"D:\\GAMES\\\r\n", "bare": b"/var/lib/zv", "empty": b"", "blank": b"\n/srv\n",
           "nul": b"/srv\0/games\n", "long": b"/" * 300}
for name, data in folders.items():
    put("datafolder", name, data)
