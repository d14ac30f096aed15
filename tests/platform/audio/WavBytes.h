#pragma once
// Builds small WAV images in memory for the loader tests.
#include <cstdint>
#include <string>
#include <vector>

namespace isles::test {

struct WavSpec {
    int channels = 1;
    int sampleRate = 44100;
    int bits = 16;
    int format = 1; // PCM
    bool withData = true;
};

inline void put16(std::vector<std::uint8_t>& b, int v) {
    b.push_back(std::uint8_t(v & 0xFF));
    b.push_back(std::uint8_t((v >> 8) & 0xFF));
}

inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, int(v & 0xFFFF));
    put16(b, int(v >> 16));
}

inline void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

inline std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, WavSpec spec = {}) {
    std::vector<std::uint8_t> b;
    putTag(b, "RIFF");
    put32(b, 0); // patched below
    putTag(b, "WAVE");
    // An unknown chunk before the format, as some tools write: the loader must skip it.
    putTag(b, "LIST");
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0}); // odd size plus its pad byte
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, spec.format);
    put16(b, spec.channels);
    put32(b, std::uint32_t(spec.sampleRate));
    put32(b, std::uint32_t(spec.sampleRate * spec.channels * spec.bits / 8));
    put16(b, spec.channels * spec.bits / 8);
    put16(b, spec.bits);
    if (spec.withData) {
        putTag(b, "data");
        put32(b, std::uint32_t(samples.size() * 2));
        for (std::int16_t s : samples) put16(b, s);
    }
    const auto riff = std::uint32_t(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = std::uint8_t(riff >> (8 * i));
    return b;
}

} // namespace isles::test
