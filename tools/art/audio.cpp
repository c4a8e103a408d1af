/*
 * Synthesises mono sounds as float samples and converts them to and from audio files. The
 * generator functions each fill a new Sound of a given length; callers layer these with mix or
 * mixLooped, shape the sum and pass it to writeWav or writeOgg. Noise comes from a seeded Rng, so
 * equal arguments give equal samples. Layered samples may pass 1 in size, so levels are usually
 * settled by normalise before writing. Mixing works sample by sample and does not convert rates,
 * so both sounds need the same one.
 */
#include "audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "art.h"

namespace art {

// Lengthens this sound when the other runs past its end. A negative time counts as 0; at a rate of
// 44100, 0.5 s starts at sample 22050.
void Sound::mix(const Sound& other, double at, double gain) {
  const auto start = static_cast<std::size_t>(std::lround(std::max(0.0, at) * rate));
  if (s.size() < start + other.s.size()) s.resize(start + other.s.size(), 0.0f);
  for (std::size_t i = 0; i < other.s.size(); ++i)
    s[start + i] += static_cast<float>(other.s[i] * gain);
}

// Keeps the length and wraps the overhang to the front, so a loop's tail rings on into its start.
// With 1000 samples, a 300-sample sound placed at 900 fills 900 to 999 and then 0 to 199. An empty
// target returns early, as the modulo would divide by zero.
void Sound::mixLooped(const Sound& other, double at, double gain) {
  if (s.empty()) return;
  const auto start = static_cast<std::size_t>(std::lround(std::max(0.0, at) * rate));
  for (std::size_t i = 0; i < other.s.size(); ++i)
    s[(start + i) % s.size()] += static_cast<float>(other.s[i] * gain);
}

void Sound::normalise(double peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // Silence has no peak to scale from and stays as it is.
  if (m <= 0) return;
  const float k = static_cast<float>(peak / m);
  for (float& v : s) v *= k;
}

void Sound::trimTail(double level) {
  std::size_t end = s.size();
  while (end > 0 && std::fabs(s[end - 1]) < level) --end;
  // Leaves 10 ms after the last sample that reaches `level`, but never lengthens the sound. If no
  // sample reaches it, at most the first 10 ms remain.
  s.resize(std::min(s.size(), end + static_cast<std::size_t>(0.01 * rate)));
}

Sound Sound::resampled(int newRate) const {
  Sound out(newRate, seconds());
  const double step = static_cast<double>(rate) / newRate;
  // Averaging neighbours before samples are skipped weakens the high frequencies that would fold
  // back as false tones. Going from 44100 to 22050 gives step 2 and a window of three samples.
  // When the rate rises by enough to round to 1 or less, the window is one sample and nothing is
  // smoothed.
  const int box = std::max(1, static_cast<int>(std::round(step)));
  std::vector<float> smooth(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    double sum = 0;
    int n = 0;
    for (int k = -box / 2; k <= box / 2; ++k) {
      const auto j = static_cast<std::ptrdiff_t>(i) + k;
      if (j >= 0 && j < static_cast<std::ptrdiff_t>(s.size())) {
        sum += s[static_cast<std::size_t>(j)];
        ++n;
      }
    }
    // Near the edges only existing neighbours are counted. The sample itself is among them, so n
    // is at least 1.
    smooth[i] = static_cast<float>(sum / n);
  }
  for (std::size_t i = 0; i < out.s.size(); ++i) {
    // Interpolates linearly between the two source samples around this position; 10.25 takes three
    // quarters of sample 10 and one quarter of 11. The last sample has no successor and is held.
    const double at = i * step;
    const auto a = static_cast<std::size_t>(at);
    const double t = at - a;
    const float x = a < smooth.size() ? smooth[a] : 0.0f;
    const float y = a + 1 < smooth.size() ? smooth[a + 1] : x;
    out.s[i] = static_cast<float>(x + (y - x) * t);
  }
  return out;
}

void Sound::fadeEdges(double inSeconds, double outSeconds) {
  const auto in = std::min(s.size(), static_cast<std::size_t>(inSeconds * rate));
  const auto out = std::min(s.size(), static_cast<std::size_t>(outSeconds * rate));
  // The first and the last sample become exactly 0. Fades that overlap in a short sound multiply,
  // and a fade of zero length skips its loop, so there is no division by zero.
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

namespace {

// The phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1
// at 0 up to 1 at 0.5 and back.
double osc(Wave w, double phase) {
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * M_PI * p);
    case Wave::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
      return p < 0.5 ? 0.8 : -0.8;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

// A linear rise over `attack`, then an exponential fall in which `decay` is the time to drop to
// about 37 percent. Zero or less turns off that part.
double envelope(double t, double attack, double decay) {
  const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  const double d = decay > 0 ? std::exp(-std::max(0.0, t - attack) / decay) : 1.0;
  return a * d;
}

}  // namespace

Sound tone(int rate, Wave wave, double hz, double seconds, double attack, double decay,
           double hzEnd) {
  Sound out(rate, seconds);
  double phase = 0;
  const std::size_t n = out.s.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch glides by equal ratios: from 200 to 50 Hz it is 100 Hz halfway through. Without a
    // positive hzEnd it stays constant.
    const double f = hzEnd > 0 ? hz * std::pow(hzEnd / hz, t / seconds) : hz;
    // Adding up the phase keeps the wave continuous while the frequency changes; computing it from
    // f * t would bend the glide.
    phase += f / rate;
    // a 5 ms release at the end keeps every tone free of clicks
    const double rel = std::min(1.0, (seconds - t) / 0.005);
    out.s[i] = static_cast<float>(osc(wave, phase) * envelope(t, attack, decay) * rel);
  }
  return out;
}

// Frequency modulation: a second sine at hz * ratio shifts the phase of the first. Its depth
// starts at `index` and fades by exp(-4t), so the sound opens bright and becomes purer. The decay
// of seconds / 3.5 leaves about 3 percent of the level at the end.
Sound bell(int rate, double hz, double seconds, double ratio, double index) {
  Sound out(rate, seconds);
  for (std::size_t i = 0; i < out.s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double env = envelope(t, 0.002, seconds / 3.5);
    const double mod = index * std::exp(-t * 4) * std::sin(2 * M_PI * hz * ratio * t);
    const double rel = std::min(1.0, (seconds - t) / 0.005);
    out.s[i] = static_cast<float>(std::sin(2 * M_PI * hz * t + mod) * env * rel);
  }
  return out;
}

// A plucked string as a ring of noise one period long that is read round and round. At 44100 and
// 441 Hz the ring has 100 samples; other periods are cut to whole samples, which moves the pitch
// slightly.
Sound pluck(int rate, double hz, double seconds, std::uint64_t seed, double damping) {
  Sound out(rate, seconds);
  const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / hz));
  std::vector<double> ring(period);
  Rng rng(seed);
  for (double& v : ring) v = rng.range(-1, 1);
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.s.size(); ++i) {
    const std::size_t next = (at + 1) % period;
    const double v = ring[at];
    // The old value is already in `v` for output. Averaging with the next sample dulls the high
    // partials on each pass, and a damping below 1 shortens the ring further.
    ring[at] = damping * 0.5 * (ring[at] + ring[next]);
    at = next;
    const double t = static_cast<double>(i) / rate;
    const double rel = std::min(1.0, (seconds - t) / 0.01);
    out.s[i] = static_cast<float>(v * rel);
  }
  return out;
}

Sound noiseBurst(int rate, double seconds, double hz, double q, double decay, std::uint64_t seed) {
  Sound out(rate, seconds);
  Rng rng(seed);
  // band-pass biquad (constant peak gain)
  const double w0 = 2 * M_PI * hz / rate, alpha = std::sin(w0) / (2 * q);
  const double a0 = 1 + alpha, b0 = alpha / a0, b2 = -alpha / a0;
  const double a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < out.s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The envelope shapes the noise before the filter, so the filter can still ring after the
    // burst has faded. A higher q narrows the band around hz.
    const double x = rng.range(-1, 1) * envelope(t, 0.0005, decay);
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value is moved first; the other order would overwrite x1 before it is saved. The
    // outputs below follow the same rule.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    out.s[i] = static_cast<float>(y);
  }
  return out;
}

Sound drum(int rate, double hz, double hzEnd, double seconds, double decay, std::uint64_t seed) {
  Sound out = tone(rate, Wave::Sine, hz, seconds, 0.001, decay, hzEnd);
  // Adds a short noise click at four times the starting pitch, held to 50 ms or the drum's own
  // length if that is shorter.
  out.mix(noiseBurst(rate, std::min(seconds, 0.05), hz * 4, 1.0, 0.01, seed), 0, 0.6);
  return out;
}

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880. Fractions give pitches between
// the keys.
double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

namespace {

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::string& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v & 0xff));
  b.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& b, std::uint32_t v) {
  put16(b, static_cast<std::uint16_t>(v & 0xffff));
  put16(b, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void writeWav(const std::filesystem::path& file, const Sound& sound) {
  std::string b;
  const auto bytes = static_cast<std::uint32_t>(sound.s.size() * 2);
  b += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
  // samples.
  put32(b, 36 + bytes);
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<std::uint32_t>(sound.rate));
  put32(b, static_cast<std::uint32_t>(sound.rate * 2));
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, bytes);
  for (float v : sound.s) {
    // Clamping prevents wrap-around for samples beyond full scale, so 1.3 is stored as 32767.
    const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
  }
  writeFile(file, b);
}

Sound readWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    throw std::runtime_error("not a WAV file: " + file.string());
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at]) |
                                 (static_cast<unsigned char>(b[at + 1]) << 8));
  };
  auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
  Sound out;
  int channels = 1, bits = 16;
  // Walks the chunks and skips unknown ones. The format chunk has to come before the data, which
  // is decoded with the channel count and sample width known at that point.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    std::size_t size = u32(at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      channels = static_cast<int>(u16(body + 2));
      out.rate = static_cast<int>(u32(body + 4));
      bits = static_cast<int>(u16(body + 14));
    } else if (id == "data") {
      // a streamed WAV may leave the size unset
      if (size == 0 || size == 0xffffffffu || body + size > b.size()) size = b.size() - body;
      if (bits != 16) throw std::runtime_error("only 16-bit WAV is read: " + file.string());
      // A frame is one 16-bit sample for each channel, so 8 bytes of stereo are two frames. Only
      // the first channel is kept.
      const std::size_t frames = size / (2 * channels);
      out.s.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(u16(body + i * 2 * channels));
        out.s[i] = v / 32768.0f;
      }
      return out;
    }
    // RIFF pads chunks to an even length: a size of 5 moves on by 6 bytes.
    at = body + size + (size & 1);
  }
  throw std::runtime_error("no samples in " + file.string());
}

void writeOgg(const std::filesystem::path& file, const Sound& sound, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, sound.rate, quality) != 0)
    throw std::runtime_error("vorbis encoder refused the settings");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x6d6a6e67);  // fixed serial: same input, same bytes
  std::string bytes;
  // Without force only filled pages are taken, which keeps the container overhead low; with force
  // the partly filled page is written too.
  auto flushPages = [&](bool force) {
    ogg_page og;
    while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      bytes.append(reinterpret_cast<const char*>(og.header), og.header_len);
      bytes.append(reinterpret_cast<const char*>(og.body), og.body_len);
    }
  };
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  // Ends the header pages here, because Vorbis in Ogg requires audio packets to begin on a new
  // page.
  flushPages(true);
  const std::size_t chunk = 4096;
  for (std::size_t at = 0;; at += chunk) {
    const std::size_t n = at < sound.s.size() ? std::min(chunk, sound.s.size() - at) : 0;
    if (n == 0) {
      // Writing zero samples tells the encoder that the stream ends. The loop below then drains
      // the remaining blocks before the break, and an empty sound takes this path at once.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      std::memcpy(buf[0], sound.s.data() + at, n * sizeof(float));
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
    }
    // One chunk may complete several blocks or none, so blocks, and then the packets of each, are
    // drained until none is ready.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        flushPages(false);
      }
    }
    if (n == 0) break;
  }
  flushPages(true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  writeFile(file, bytes);
}

}  // namespace art
