#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/assets.h"

#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace platform::sdl {

namespace {

std::uint32_t read32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t read16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Resamples interleaved source frames (1 or 2 channels) to stereo at `rate`, linearly.
void toStereo(const std::vector<float>& source, int channels, int sourceRate, int rate, Clip& out) {
  const std::size_t frames = source.size() / static_cast<std::size_t>(channels);
  out.samples.clear();
  if (frames == 0) return;
  const double step = static_cast<double>(sourceRate) / rate;
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
  out.samples.resize(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto a = std::min(static_cast<std::size_t>(at), frames - 1);
    const std::size_t b = std::min(a + 1, frames - 1);
    const auto t = static_cast<float>(at - static_cast<double>(a));
    for (int c = 0; c < 2; ++c) {
      const int from = std::min(c, channels - 1);
      const float va = source[a * channels + from];
      const float vb = source[b * channels + from];
      out.samples[i * 2 + c] = va + (vb - va) * t;
    }
  }
}

}  // namespace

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
    const std::size_t available = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && available >= 16) {
      format = read16(chunk + 8);
      channels = read16(chunk + 10);
      sampleRate = static_cast<int>(read32(chunk + 12));
      bits = read16(chunk + 22);
      if (format == 0xFFFE && size >= 26 && available >= 26) format = read16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min(size, available);  // a truncated file plays what it holds
    }
    if (size > available) break;
    at += 8 + size + (size & 1);
  }
  const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool floats = format == 3 && bits == 32;
  if (data == nullptr || (!pcm && !floats) || channels < 1 || channels > 2 || sampleRate < 1000 ||
      sampleRate > 384000) {
    return false;
  }
  const std::size_t width = static_cast<std::size_t>(bits / 8);
  const std::size_t count = dataSize / width / channels * channels;
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* p = data + i * width;
    float v = 0.0f;
    if (floats) {
      std::uint32_t raw = read32(p);
      std::memcpy(&v, &raw, 4);
      if (!(v >= -1.0f && v <= 1.0f)) v = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
    } else if (bits == 8) {
      v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    } else if (bits == 16) {
      v = static_cast<float>(static_cast<std::int16_t>(read16(p))) / 32768.0f;
    } else if (bits == 24) {
      const std::int32_t s = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (p[2] << 24));
      v = static_cast<float>(s) / 2147483648.0f;
    } else {
      v = static_cast<float>(static_cast<std::int32_t>(read32(p))) / 2147483648.0f;
    }
    samples[i] = v;
  }
  toStereo(samples, channels, sampleRate, rate, out);
  return true;
}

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
  // Down-mix beyond stereo to its first two channels.
  const int keep = std::min(channels, 2);
  std::vector<float> samples(static_cast<std::size_t>(frames) * keep);
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < keep; ++c) {
      samples[static_cast<std::size_t>(f) * keep + c] =
          static_cast<float>(decoded[static_cast<std::size_t>(f) * channels + c]) / 32768.0f;
    }
  }
  std::free(decoded);
  toStereo(samples, keep, sampleRate, rate, out);
  return true;
}

Mixer::Mixer(std::string folder, Log* log) : folder_(std::move(folder)), log_(log) {}

std::shared_ptr<const Clip> Mixer::load(const std::string& name) {
  if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
  auto clip = std::make_shared<Clip>();
  bool ok = false;
  // Names are asset names: nothing that could leave the sound folder.
  const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos &&
                     name.find("..") == std::string::npos;
  for (const char* ext : {".wav", ".ogg"}) {
    if (!plain || ok) break;
    std::vector<unsigned char> bytes;
    if (!readWholeFile(folder_ + "/" + name + ext, bytes)) continue;
    ok = ext[1] == 'w' ? decodeWav(bytes, kRate, *clip) : decodeOgg(bytes, kRate, *clip);
  }
  if (!ok) {
    clip.reset();
    if (log_ != nullptr) log_->error("audio: no sound " + name);
  }
  clips_[name] = clip;
  return clip;
}

void Mixer::playOnce(const std::string& name, float volume) {
  auto clip = load(name);
  if (!clip) return;
  std::lock_guard lock(mutex_);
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

void Mixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    const std::vector<float>& s = v.clip->samples;
    const std::size_t length = v.clip->frames();
    const float gain = v.volume * master_;
    for (int f = 0; f < frames && length > 0; ++f) {
      if (v.position >= length) {
        if (!v.loop) break;
        v.position = 0;
      }
      out[f * 2] += s[v.position * 2] * gain;
      out[f * 2 + 1] += s[v.position * 2 + 1] * gain;
      ++v.position;
    }
  }
  voices_.erase(
      std::remove_if(voices_.begin(), voices_.end(),
                     [](const Voice& v) { return !v.loop && v.position >= v.clip->frames(); }),
      voices_.end());
  // The limiter: a frame over the ceiling takes the gain down to what it needs at once, so no
  // sample passes the ceiling; the gain then rises back toward 1 with the release's time
  // constant, never above what the frame allows.
  static const float release = std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(kRate)));
  for (int f = 0; f < frames; ++f) {
    float& left = out[f * 2];
    float& right = out[f * 2 + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
    limiter_ = std::min(allowed, 1.0f - (1.0f - limiter_) * release);
    left *= limiter_;
    right *= limiter_;
  }
}

float Mixer::limiterGain() const {
  std::lock_guard lock(mutex_);
  return limiter_;
}

}  // namespace platform::sdl
