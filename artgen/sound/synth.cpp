/*
 * Turns formulas into sound samples and finished buffers into an Ogg Vorbis file. The envelope and
 * the two filters work one sample at a time; the filters carry their state from call to call, so
 * each sound needs its own filter, fed in time order. Whole buffers can then be mixed, faded,
 * levelled and at last encoded. Fading before levelling makes the measured loudness include the
 * fades.
 */
#include "sound/synth.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace artgen::sound {

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The release starts from the level the note had at `hold`, even in mid-attack. The inner call
// passes hold + 1, so it skips the release branch and recursion stops after one step. With sustain
// 0.6, hold 0.22 and release 0.14, t = 0.29 gives r = 0.5 and a level of 0.6 * 0.25 = 0.15.
double adsr(double t, double attack, double decay, double sustain, double hold, double release) {
  if (t < 0) return 0;
  double level;
  if (t < attack) level = t / attack;
  else if (t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
  else level = sustain;
  if (t > hold) {
    // Release from the level reached at the end of the hold.
    double atHold = adsr(hold, attack, decay, sustain, hold + 1, release);
    double r = (t - hold) / release;
    return r >= 1 ? 0 : atHold * (1 - r) * (1 - r);
  }
  return level;
}

// The cutoff is capped at kRate / 6 = 7350 Hz, where f reaches 1, and q is kept at 0.5 or more, so
// damp is at most 2. The order matters: `low` takes the previous `band`, and the new `band` takes
// the `high` just computed.
double Svf::process(double in, double cutoffHz, double q) {
  double f = 2 * std::sin(M_PI * std::min(cutoffHz, kRate / 6.0) / kRate);
  double damp = 1.0 / std::max(q, 0.5);
  low += f * band;
  double high = in - low - damp * band;
  band += f * high;
  return band;
}

double OnePole::process(double in, double cutoffHz) {
  double a = 1 - std::exp(-kTwoPi * cutoffHz / kRate);
  y += a * (in - y);
  return y;
}

// The empty check also keeps the modulo from dividing by zero. With wrap, four samples placed at 8
// in a buffer of ten land on 8, 9, 0 and 1; without it the last two are dropped.
void mixInto(Buffer& into, const Buffer& other, size_t at, double gain, bool wrap) {
  if (into.empty()) return;
  for (size_t i = 0; i < other.size(); ++i) {
    size_t j = at + i;
    if (j >= into.size()) {
      if (!wrap) break;
      j %= into.size();
    }
    into[j] += static_cast<float>(other[i] * gain);
  }
}

void normalise(Buffer& samples, double targetRms, double maxPeak) {
  // Moving the samples in and out avoids copying the sound.
  std::vector<Buffer> one{std::move(samples)};
  normalise(one, targetRms, maxPeak);
  samples = std::move(one.front());
}

void normalise(std::vector<Buffer>& channels, double targetRms, double maxPeak) {
  double sum = 0, peak = 0;
  size_t count = 0;
  for (Buffer& samples : channels) {
    if (samples.empty()) continue;
    double mean = 0;
    for (float s : samples) mean += s;
    mean /= samples.size();
    for (float& s : samples) {
      s = static_cast<float>(s - mean);
      sum += double(s) * s;
      peak = std::max(peak, std::abs(double(s)));
    }
    count += samples.size();
  }
  // Silence, constant buffers and empty input all end here, before a division by zero.
  if (peak <= 0) return;
  double rms = std::sqrt(sum / count);
  // The smaller gain wins: RMS 0.05 and peak 0.5 with targets 0.16 and 0.89 give min(3.2, 1.78),
  // so the peak decides.
  double gain = std::min(targetRms / rms, maxPeak / peak);
  for (Buffer& samples : channels)
    for (float& s : samples) s = static_cast<float>(s * gain);
}

void fadeEnds(Buffer& samples, double fadeInSeconds, double fadeOutSeconds) {
  size_t in = std::min(samples.size(), static_cast<size_t>(fadeInSeconds * kRate));
  size_t out = std::min(samples.size(), static_cast<size_t>(fadeOutSeconds * kRate));
  for (size_t i = 0; i < in; ++i) samples[i] = static_cast<float>(samples[i] * double(i) / in);
  for (size_t i = 0; i < out; ++i) {
    size_t j = samples.size() - 1 - i;
    samples[j] = static_cast<float>(samples[j] * double(i) / out);
  }
}

void writeOgg(const std::filesystem::path& file, const Buffer& samples, float quality) {
  writeOgg(file, std::vector<Buffer>{samples}, quality);
}

void writeOgg(const std::filesystem::path& file, const std::vector<Buffer>& channels, float quality) {
  if (channels.empty()) throw std::invalid_argument("no sound to write to " + file.string());
  // The encoding loop indexes every channel by the first one's length.
  for (const Buffer& c : channels)
    if (c.size() != channels.front().size()) throw std::invalid_argument("channels of unequal length for " + file.string());
  const Buffer& samples = channels.front();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());

  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, static_cast<long>(channels.size()), kRate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("the Vorbis encoder refused its settings for " + file.string());
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "artgen");
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4c616e74);  // a fixed serial number keeps the file identical run to run

  auto writePage = [&](const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) writePage(page);

  // Moves each block the encoder has ready through analysis and bitrate management into packets,
  // writing pages as they fill.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) writePage(page);
      }
    }
  };
  const size_t chunk = 4096;
  for (size_t at = 0; at < samples.size(); at += chunk) {
    size_t n = std::min(chunk, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    for (size_t c = 0; c < channels.size(); ++c)
      for (size_t i = 0; i < n; ++i) buffer[c][i] = std::clamp(channels[c][at + i], -1.0f, 1.0f);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  // Zero samples mark the end of the stream, so the last drain gets the remaining blocks.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page) != 0) writePage(page);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // Checked after the clean-up, so throwing leaks no encoder state.
  if (!out) throw std::runtime_error("writing " + file.string() + " failed");
}

}  // namespace artgen::sound
