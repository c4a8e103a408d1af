/*
 * Decodes WAV and Ogg Vorbis sounds into 16-bit clips and mixes the playing ones into a stereo
 * float buffer. Clips stay at their own sample rate; the conversion to the mixer's rate happens
 * while mixing, by stepping through them in fixed point. load() caches clips by name, the play
 * calls add voices, and mix() moves the voices on, drops finished ones and limits the sum. mutex_
 * guards the voices, the master volume and the limiter, but not the clip cache, so calls that load
 * or count clips must not overlap.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/assets.h"

#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace platform::sdl {

namespace {

std::uint32_t read32(const unsigned char* p) {
  // Built byte by byte as little-endian, whatever the machine's order or the pointer's alignment.
  // The top byte is widened first, since shifting it as an int could run into the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t read16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Gives the clip its samples and how it is to be mixed at `rate`.
void keep(std::vector<std::int16_t> samples, int channels, int sourceRate, int rate, Clip& out) {
  out.samples = std::move(samples);
  out.channels = channels;
  // Source frames per mixed frame. A 22050 Hz clip at a rate of 44100 has step 0.5, so its stride
  // is 2^31 and its length is twice its frame count.
  const double step = static_cast<double>(sourceRate) / rate;
  out.stride = static_cast<std::uint64_t>(std::llround(step * 0x1p32));
  // The length counts frames of the mix, not of the clip, and is rounded down.
  out.length = static_cast<std::size_t>(static_cast<double>(out.frames()) / step);
}

// A sample from -1..1 (a float WAV's, clamped) to 16 bits.
std::int16_t toShort(float v) {
  // Written as "not in range" so that NaN, which fails every comparison, also comes here and turns
  // into 0.
  if (!(v >= -1.0f && v <= 1.0f)) v = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
  // 1.0 would scale to 32768, one more than 16 bits hold, hence the uneven clamp.
  return static_cast<std::int16_t>(std::lround(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
}

}  // namespace

// Walks the chunks for the format and the data, then converts to 16 bits. `out` is written only on
// success.
bool decodeWav(const std::vector<unsigned char>& bytes, int rate, Clip& out) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  int format = 0, channels = 0, sampleRate = 0, bits = 0;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + at;
    const std::size_t size = read32(chunk + 4);
    // The loop's condition makes sure that this subtraction cannot wrap below zero.
    const std::size_t available = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && available >= 16) {
      format = read16(chunk + 8);
      channels = read16(chunk + 10);
      sampleRate = static_cast<int>(read32(chunk + 12));
      bits = read16(chunk + 22);
      // With format 0xFFFE the code that counts is taken from byte 24 of the chunk's body, so at
      // least 26 bytes are needed.
      if (format == 0xFFFE && size >= 26 && available >= 26) format = read16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min(size, available);  // a truncated file plays what it holds
    }
    if (size > available) break;
    // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool floats = format == 3 && bits == 32;
  // Checked after the walk, once both chunks have been seen. It also keeps the sample width and
  // the channel count from being zero in the divisions below.
  if (data == nullptr || (!pcm && !floats) || channels < 1 || channels > 2 || sampleRate < 1000 ||
      sampleRate > 384000) {
    return false;
  }
  const std::size_t width = static_cast<std::size_t>(bits / 8);
  // Drops an incomplete last frame: 10 bytes of 16-bit stereo are 5 samples, of which 4 are kept.
  const std::size_t count = dataSize / width / channels * channels;
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* p = data + i * width;
    std::int16_t v = 0;
    if (floats) {
      const std::uint32_t raw = read32(p);
      float f = 0.0f;
      std::memcpy(&f, &raw, 4);
      v = toShort(f);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768 and 255 becomes
      // 32512.
      v = static_cast<std::int16_t>((p[0] - 128) * 256);
    } else {
      // 16 bits and more: the top two bytes.
      v = static_cast<std::int16_t>(read16(p + width - 2));
    }
    samples[i] = v;
  }
  keep(std::move(samples), channels, sampleRate, rate, out);
  return true;
}

// The decoder allocates the sample buffer with malloc, so both ways out of this function free it.
bool decodeOgg(const std::vector<unsigned char>& bytes, int rate, Clip& out) {
  if (bytes.empty()) return false;
  int channels = 0, sampleRate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &sampleRate, &decoded);
  if (frames <= 0 || decoded == nullptr || channels < 1 || sampleRate < 1000) {
    std::free(decoded);
    return false;
  }
  // Beyond stereo, its first two channels.
  const int keepChannels = std::min(channels, 2);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * keepChannels);
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < keepChannels; ++c) {
      // Both buffers are interleaved but may differ in width: with 6 channels, frame 2 is read
      // from index 12 and written to index 4.
      samples[static_cast<std::size_t>(f) * keepChannels + c] =
          decoded[static_cast<std::size_t>(f) * channels + c];
    }
  }
  std::free(decoded);
  keep(std::move(samples), keepChannels, sampleRate, rate, out);
  return true;
}

namespace {

// Where the mix's frames fall in a clip of `count` frames, as a position counted in 2^-32
// frames of the clip: the frame before it, the one after it (the last frame for the last) and
// how far between them.
struct Between {
  std::size_t a;
  std::size_t b;
  float t;
};
// The upper 32 bits are the frame and the lower 32 the fraction, so a position of 2.25 frames
// gives a = 2, b = 3 and t = 0.25. The count must be at least 1, or count - 1 wraps.
Between between(std::uint64_t position, std::size_t count) {
  const std::size_t last = count - 1;
  const std::size_t a = std::min(static_cast<std::size_t>(position >> 32), last);
  const auto t = static_cast<float>(static_cast<std::uint32_t>(position)) * 0x1p-32f;
  return Between{a, a < last ? a + 1 : last, t};
}

float lerp(std::int16_t a, std::int16_t b, float t) {
  const auto va = static_cast<float>(a);
  return va + (static_cast<float>(b) - va) * t;
}

}  // namespace

// `at` counts frames of the mix. A side beyond the clip's channels takes the last one, so a mono
// clip answers alike for left and right.
float Clip::sample(std::size_t at, int side) const {
  const Between p = between(at * stride, frames());
  const auto ch = static_cast<std::size_t>(channels);
  const std::size_t from = std::min(static_cast<std::size_t>(side), ch - 1);
  return lerp(samples[p.a * ch + from], samples[p.b * ch + from], p.t) / 32768.0f;
}

// Adds to what `out` already holds, which lets voices be summed one after another; `count` is in
// frames, two floats each.
void Clip::addTo(float* out, std::size_t from, std::size_t count, float gain) const {
  const std::size_t n = frames();
  const float scale = gain / 32768.0f;
  const std::int16_t* s = samples.data();
  // Worked out afresh from the frame number, so a clip played in many blocks gathers no drift
  // between them.
  std::uint64_t position = from * stride;
  if (channels == 1) {
    for (std::size_t i = 0; i < count; ++i, position += stride) {
      const Between p = between(position, n);
      const float v = lerp(s[p.a], s[p.b], p.t) * scale;
      out[i * 2] += v;
      out[i * 2 + 1] += v;
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i, position += stride) {
    const Between p = between(position, n);
    out[i * 2] += lerp(s[p.a * 2], s[p.b * 2], p.t) * scale;
    out[i * 2 + 1] += lerp(s[p.a * 2 + 1], s[p.b * 2 + 1], p.t) * scale;
  }
}

Mixer::Mixer(std::string folder, Log* log) : folder_(std::move(folder)), log_(log) {}

namespace {

// The clip `name` from `<folder>/<name><ext>`; null when it is not there or not sound.
std::shared_ptr<const Clip> decodeFile(const std::string& folder, const std::string& name,
                                       const char* ext) {
  std::vector<unsigned char> bytes;
  if (!readWholeFile(folder + "/" + name + ext, bytes)) return nullptr;
  auto clip = std::make_shared<Clip>();
  const bool wav = std::strcmp(ext, ".wav") == 0;
  if (!(wav ? decodeWav(bytes, Mixer::kRate, *clip) : decodeOgg(bytes, Mixer::kRate, *clip))) {
    return nullptr;
  }
  return clip;
}

}  // namespace

// A failed name is cached as null, so its file is looked for and its error logged only once.
std::shared_ptr<const Clip> Mixer::load(const std::string& name) {
  if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
  std::shared_ptr<const Clip> clip;
  // Names are asset names: nothing that could leave the sound folder.
  const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos &&
                     name.find("..") == std::string::npos;
  // The order is a preference: when both files exist and the WAV decodes, the Ogg is not opened.
  for (const char* ext : {".wav", ".ogg"}) {
    if (plain && !clip) clip = decodeFile(folder_, name, ext);
  }
  if (!clip && log_ != nullptr) log_->error("audio: no sound " + name);
  clips_[name] = clip;
  return clip;
}

std::size_t Mixer::decodeShortSounds() {
  std::vector<std::string> names;
  std::error_code error;
  // The forms that take an error code end the loop on a missing or unreadable folder instead of
  // throwing.
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() == ".wav" && it->is_regular_file(error)) {
      names.push_back(path.stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  std::size_t decoded = 0;
  for (const std::string& name : names) {
    // Names that failed in an earlier load() are in the cache too and are not tried again here.
    if (clips_.count(name) != 0) continue;
    // One that does not decode is left to its first play, which says so.
    if (auto clip = decodeFile(folder_, name, ".wav")) {
      clips_.emplace(name, std::move(clip));
      ++decoded;
    }
  }
  return decoded;
}

std::size_t Mixer::clipBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, clip] : clips_) bytes += clip ? clip->bytes() : 0;
  return bytes;
}

void Mixer::playOnce(const std::string& name, float volume) {
  // Loaded before the lock is taken, so that reading and decoding a file does not hold up mix().
  auto clip = load(name);
  if (!clip) return;
  std::lock_guard lock(mutex_);
  // Voices are appended as they start, so the first one that is not a loop is the oldest. If all
  // are loops, the new sound is dropped.
  if (voices_.size() >= kMaxVoices) {
    // The oldest one-shot makes room; loops keep playing.
    const auto oldest =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (oldest == voices_.end()) return;
    voices_.erase(oldest);
  }
  voices_.push_back(Voice{name, std::move(clip), 0, volume, false});
}

void Mixer::playLoop(const std::string& name, float volume) {
  auto clip = load(name);
  std::lock_guard lock(mutex_);
  // Removes a running loop of the same name, so a name loops at most once and a repeated call
  // restarts it at the new volume. The voice limit is not applied to loops.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [&](const Voice& v) { return v.loop && v.name == name; }),
                voices_.end());
  if (clip) voices_.push_back(Voice{name, std::move(clip), 0, volume, true});
}

void Mixer::stopLoop(const std::string& name) {
  std::lock_guard lock(mutex_);
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [&](const Voice& v) { return v.loop && v.name == name; }),
                voices_.end());
}

bool Mixer::looping(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.loop && v.name == name; });
}

void Mixer::setMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::masterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void Mixer::resetConfiguration() {
  if (onReset_) onReset_();
}

std::size_t Mixer::voices() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

// Fills `out` with `frames` stereo frames, so it needs room for twice as many floats. The lock is
// held to the end, so changes to voices and volume take effect between blocks, not inside one.
void Mixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    const Clip& clip = *v.clip;
    const float gain = v.volume * master_;
    // The length test keeps an empty looping clip from spinning here forever, since its runs would
    // be 0 frames long.
    for (int f = 0; f < frames && clip.length > 0;) {
      if (v.position >= clip.length) {
        if (!v.loop) break;
        v.position = 0;
      }
      // A run ends at the block's end or the clip's, whichever comes first. A loop of length 100
      // at position 90 fills 30 frames with a run of 10 and, from the start again, one of 20.
      const std::size_t run =
          std::min(static_cast<std::size_t>(frames - f), clip.length - v.position);
      clip.addTo(out + static_cast<std::ptrdiff_t>(f) * 2, v.position, run, gain);
      v.position += run;
      f += static_cast<int>(run);
    }
  }
  voices_.erase(
      std::remove_if(voices_.begin(), voices_.end(),
                     [](const Voice& v) { return !v.loop && v.position >= v.clip->length; }),
      voices_.end());
  // The limiter: a frame over the ceiling takes the gain down to what it needs at once, so no
  // sample passes the ceiling; the gain then rises back toward 1 with the release's time
  // constant, never above what the frame allows.
  static const float release = std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(kRate)));
  for (int f = 0; f < frames; ++f) {
    float& left = out[f * 2];
    float& right = out[f * 2 + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    // Silence takes the second branch, so there is no division by zero.
    const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
    // limiter_ carries over from block to block, so the gain does not jump at the seam. A frame at
    // twice the ceiling sets it to 0.5; on quiet frames the distance to 1 then shrinks by the
    // factor `release` each time.
    limiter_ = std::min(allowed, 1.0f - (1.0f - limiter_) * release);
    // Both sides get the same gain, which keeps the stereo balance.
    left *= limiter_;
    right *= limiter_;
  }
}

float Mixer::limiterGain() const {
  std::lock_guard lock(mutex_);
  return limiter_;
}

}  // namespace platform::sdl
