/*
 * Turns sound files into named clips of stereo float samples at one fixed mixer rate. Loading
 * reads the whole file and picks a parser by the file name; the parser checks the stream, gathers
 * 16-bit samples and passes them to one shared conversion. When decoding is not wanted, the parser
 * returns a clip with a name and a length but no samples. A failure gives an empty optional, with
 * the source and the reason in the error text, which is left alone on success.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/audio/OggVorbisHeaders.h"
#include "platform/data/ReadFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace isles {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Joins the bytes low one first, as WAV stores them, so neither host byte order nor alignment
// matters: 0x44 0xAC gives 0xAC44.
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    // Each byte is widened before its shift, since a top byte of 0x80 or more does not fit an int
    // when shifted by 24.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

struct WavFormat {
    std::uint16_t format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

std::optional<AudioClip> fail(std::string& error, std::string_view source, const std::string& what) {
    error = std::string(source) + ": " + what;
    return std::nullopt;
}

// Frames at the mixer rate for `frames` at `sampleRate`, as fromPcm16 makes them.
int framesAtMixerRate(std::size_t frames, int sampleRate) {
    if (sampleRate == AudioClip::kSampleRate) return int(frames);
    // Rounds to the nearest frame: at three times the mixer rate, 1001 frames become 334, not 333.
    return int(std::llround(double(frames) * AudioClip::kSampleRate / sampleRate));
}

bool isOggName(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // tolower is undefined for a negative char, hence the cast; ".OGG" matches too.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ogg";
}

// Lets unique_ptr close the decoder on every way out of the parser, failures included.
struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> stereo) : name_(std::move(name)), samples_(std::move(stereo)) {
    // Drops a last value that has no partner, so samples and frames agree: 7 values become 6,
    // which is 3 frames.
    samples_.resize(samples_.size() - samples_.size() % kChannels);
    frames_ = int(samples_.size() / kChannels);
}

// With no samples to count, frames_ is the only record of the length; a negative count becomes 0.
AudioClip AudioClip::unheard(std::string name, int frames) {
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.frames_ = std::max(frames, 0);
    return clip;
}

AudioClip AudioClip::fromPcm16(std::string name, const std::int16_t* samples, std::size_t frames, int channels,
                               int sampleRate) {
    // A mono source ignores the channel asked for, so its one sample goes to both sides. The
    // division maps -32768 to -1 and 32767 to just under 1.
    auto at = [&](std::size_t frame, int channel) {
        return float(samples[frame * channels + (channels == 1 ? 0 : channel)]) / 32768.0f;
    };
    std::vector<float> out;
    // Input that cannot be converted gives a clip of 0 frames, not an error; the parsers report
    // bad channels and rates before they get here.
    if (frames == 0 || channels < 1 || channels > 2 || sampleRate <= 0) return AudioClip(std::move(name), {});
    if (sampleRate == kSampleRate) {
        out.resize(frames * kChannels);
        for (std::size_t f = 0; f < frames; ++f) {
            out[f * 2] = at(f, 0);
            out[f * 2 + 1] = at(f, 1);
        }
        return AudioClip(std::move(name), std::move(out));
    }
    // Linear resampling to the mixer rate; the last source frame holds at the very end.
    const double step = double(sampleRate) / kSampleRate;
    // The step is in source frames per output frame: at half the mixer rate it is 0.5, and 100
    // source frames give 200.
    const auto outFrames = std::size_t(std::llround(double(frames) / step));
    out.resize(outFrames * kChannels);
    for (std::size_t f = 0; f < outFrames; ++f) {
        // Worked out from f each time, so rounding errors do not add up. With step 0.5, output
        // frame 3 sits at 1.5, halfway between source frames 1 and 2.
        const double pos = double(f) * step;
        const auto i = std::min(std::size_t(pos), frames - 1);
        // When i is the last frame, j equals it, so the difference is 0 and frac has no effect.
        const auto j = std::min(i + 1, frames - 1);
        const float frac = float(pos - double(i));
        for (int c = 0; c < kChannels; ++c) out[f * 2 + c] = at(i, c) + (at(j, c) - at(i, c)) * frac;
    }
    return AudioClip(std::move(name), std::move(out));
}

std::optional<AudioClip> AudioClip::load(const std::string& path, std::string& error, bool decode) {
    std::string file;
    if (!readFile(path, file)) return fail(error, path, "cannot open the file");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    std::string name = std::filesystem::path(path).stem().string();
    // Only the extension decides; any other name is parsed as WAV and stands or falls by its
    // header.
    if (isOggName(path)) return parseOgg(std::move(name), bytes, file.size(), path, error, decode);
    return parseWav(std::move(name), bytes, file.size(), path, error, decode);
}

std::optional<AudioClip> AudioClip::parseOgg(std::string name, const std::uint8_t* bytes, std::size_t size,
                                             std::string_view source, std::string& error, bool decode) {
    if (size < 4 || std::memcmp(bytes, "OggS", 4) != 0) return fail(error, source, "not an Ogg file (no OggS header)");
    // The decoder takes the size as an int.
    if (size > std::size_t(INT32_MAX)) return fail(error, source, "too large for a sound clip");
    // Headless: the length from the page headers of an intact stream, without the decoder's costly
    // set-up. Anything the page walk does not take goes to the decoder, which judges it as always.
    if (!decode) {
        // These are the limits the decoder path sets too; a stream outside them falls through, so
        // its refusal carries the same message as when decoding.
        if (const std::optional<OggVorbisHeaders> headers = readOggVorbisHeaders(bytes, size);
            headers && headers->channels >= 1 && headers->channels <= 2 && headers->sampleRate > 0 &&
            headers->sampleRate <= std::uint32_t(INT32_MAX))
            return unheard(std::move(name), framesAtMixerRate(std::size_t(headers->frames), int(headers->sampleRate)));
    }
    int code = 0;
    // The decoder reads from this memory without copying it, so the bytes must stay in place until
    // it is closed.
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(stb_vorbis_open_memory(bytes, int(size), &code, nullptr));
    if (!vorbis) return fail(error, source, "not a readable Ogg Vorbis stream (decoder error " + std::to_string(code) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels < 1 || info.channels > 2)
        return fail(error, source, "unsupported channel count " + std::to_string(info.channels) + "; expected 1 or 2");
    if (info.sample_rate == 0) return fail(error, source, "sample rate is 0");
    const int rate = int(info.sample_rate);
    const unsigned length = stb_vorbis_stream_length_in_samples(vorbis.get());
    if (!decode) return unheard(std::move(name), framesAtMixerRate(length, rate));

    // The length counts frames, so stereo needs twice as many values.
    std::vector<std::int16_t> pcm(std::size_t(length) * info.channels);
    std::size_t frames = 0;
    while (frames < length) {
        // The size passed in counts values over both channels, while the result counts frames.
        const int got = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels,
                                                                 pcm.data() + frames * info.channels,
                                                                 int((length - frames) * info.channels));
        // A stream that ends early returns 0 here; without the break the loop would never finish.
        if (got <= 0) break;
        frames += std::size_t(got);
    }
    if (frames < length)
        return fail(error, source,
                    "the stream ends after " + std::to_string(frames) + " of " + std::to_string(length) +
                        " frames (truncated?)");
    return fromPcm16(std::move(name), pcm.data(), frames, info.channels, rate);
}

std::optional<AudioClip> AudioClip::parseWav(std::string name, const std::uint8_t* bytes, std::size_t size,
                                             std::string_view source, std::string& error, bool decode) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return fail(error, source, "not a WAV file (no RIFF/WAVE header)");

    std::optional<WavFormat> fmt;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t at = 12;
    // Chunks may come in any order and unknown ones are skipped, so the format is judged only
    // after the walk. Fewer than 8 bytes at the end cannot hold a chunk header and are ignored.
    while (at + 8 <= size) {
        const std::uint8_t* chunk = bytes + at;
        const std::size_t chunkSize = u32(chunk + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, because adding the chunk size to the offset could wrap with a
        // 32-bit size_t; the loop condition keeps size - body from going below 0.
        if (chunkSize > size - body)
            return fail(error, source,
                        "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) + "' at byte " +
                            std::to_string(at) + " runs past the end of the file (truncated?)");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) return fail(error, source, "format chunk is too short");
            const std::uint8_t* f = bytes + body;
            // Bytes 8 to 13 hold the byte rate and block size, which follow from the other fields.
            fmt = WavFormat{u16(f), u16(f + 2), int(u32(f + 4)), u16(f + 14)};
            // The extensible form keeps its real format code at offset 24, so 26 bytes are needed
            // to read it. A shorter chunk keeps the extensible code and is refused below.
            if (fmt->format == kFormatExtensible && chunkSize >= 26) fmt->format = u16(f + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes + body;
            dataSize = chunkSize;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        at = body + chunkSize + (chunkSize & 1);
    }
    if (!fmt) return fail(error, source, "no format chunk");
    if (!data) return fail(error, source, "no data chunk");
    if (fmt->format != kFormatPcm || fmt->bits != 16)
        return fail(error, source,
                    "unsupported encoding (format " + std::to_string(fmt->format) + ", " +
                        std::to_string(fmt->bits) + " bits); expected 16-bit PCM");
    if (fmt->channels < 1 || fmt->channels > 2)
        return fail(error, source, "unsupported channel count " + std::to_string(fmt->channels) + "; expected 1 or 2");
    // This also refuses a stored rate of 2^31 or more, which the int cast made negative.
    if (fmt->sampleRate <= 0) return fail(error, source, "sample rate is 0");

    // Division drops an incomplete last frame: 10 bytes of stereo give 2 frames.
    const std::size_t frames = dataSize / (2 * std::size_t(fmt->channels));
    if (!decode) return unheard(std::move(name), framesAtMixerRate(frames, fmt->sampleRate));
    std::vector<std::int16_t> pcm(frames * fmt->channels);
    // The cast restores the sign: 0xFFFF becomes -1.
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = std::int16_t(u16(data + 2 * i));
    return fromPcm16(std::move(name), pcm.data(), frames, fmt->channels, fmt->sampleRate);
}

} // namespace isles
