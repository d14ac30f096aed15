#pragma once
// What a clip needs to know of an Ogg Vorbis stream without decoding it: the channel count and
// sample rate from the identification header, and the length in frames from the granule position
// of the stream's last page, at a small share of the decoder's set-up cost. Every page is walked and
// its checksum checked; a stream that is not whole and intact gives nothing, for the decoder to judge.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace isles {

struct OggVorbisHeaders {
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint64_t frames = 0;
};

// Nothing when the bytes are not a whole, intact Vorbis stream.
std::optional<OggVorbisHeaders> readOggVorbisHeaders(const std::uint8_t* bytes, std::size_t size);

} // namespace isles
