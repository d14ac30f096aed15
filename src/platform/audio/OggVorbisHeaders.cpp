#include "platform/audio/OggVorbisHeaders.h"

#include <array>
#include <cstring>

namespace isles {

namespace {

// The page checksum: CRC-32 with the polynomial 0x04c11db7, no reflection, starting at 0. Four
// tables take four bytes a step (table k: a byte followed by k zero bytes); every clip is checked
// whole at start.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 4>;

const CrcTables& crcTables() {
    static const CrcTables tables = [] {
        CrcTables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[0][i] = r;
        }
        for (std::size_t k = 1; k < 4; ++k)
            for (std::uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    return tables;
}

std::uint32_t crcUpdate(std::uint32_t crc, const std::uint8_t* p, std::size_t n) {
    const CrcTables& t = crcTables();
    for (; n >= 4; n -= 4, p += 4) {
        crc ^= std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        crc = t[3][crc >> 24] ^ t[2][(crc >> 16) & 0xff] ^ t[1][(crc >> 8) & 0xff] ^ t[0][crc & 0xff];
    }
    for (; n > 0; --n, ++p) crc = (crc << 8) ^ t[0][((crc >> 24) ^ *p) & 0xff];
    return crc;
}

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t le64(const std::uint8_t* p) { return le32(p) | (std::uint64_t(le32(p + 4)) << 32); }

bool isHeaderPacket(const std::uint8_t* body, std::size_t size, std::uint8_t type) {
    return size >= 7 && body[0] == type && std::memcmp(body + 1, "vorbis", 6) == 0;
}

} // namespace

std::optional<OggVorbisHeaders> readOggVorbisHeaders(const std::uint8_t* bytes, std::size_t size) {
    constexpr std::size_t kPageHeader = 27;
    constexpr std::uint64_t kNoGranule = ~std::uint64_t(0);
    OggVorbisHeaders out;
    std::uint32_t serial = 0;
    std::uint64_t lastGranule = kNoGranule;
    int page = 0;
    for (std::size_t at = 0; at < size; ++page) {
        const std::uint8_t* p = bytes + at;
        if (size - at < kPageHeader || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return std::nullopt;
        const std::size_t segments = p[26];
        if (size - at < kPageHeader + segments) return std::nullopt;
        std::size_t bodySize = 0;
        for (std::size_t s = 0; s < segments; ++s) bodySize += p[kPageHeader + s];
        const std::size_t pageSize = kPageHeader + segments + bodySize;
        if (size - at < pageSize) return std::nullopt;
        static constexpr std::uint8_t kZeros[4] = {0, 0, 0, 0};  // the checksum field counts as zero
        std::uint32_t crc = crcUpdate(0, p, 22);
        crc = crcUpdate(crc, kZeros, 4);
        crc = crcUpdate(crc, p + 26, pageSize - 26);
        if (crc != le32(p + 22)) return std::nullopt;
        const std::uint8_t* body = p + kPageHeader + segments;
        if (page == 0) {
            // The identification header is alone on the first page: type 1, "vorbis", version 0,
            // channels, rate, three bitrates, block sizes, framing bit.
            if (bodySize < 30 || !isHeaderPacket(body, bodySize, 1) || le32(body + 7) != 0 || !(body[29] & 1)) return std::nullopt;
            serial = le32(p + 14);
            out.channels = body[11];
            out.sampleRate = le32(body + 12);
        } else if (le32(p + 14) == serial) {
            // The comment header starts the second page of the stream.
            if (page == 1 && !isHeaderPacket(body, bodySize, 3)) return std::nullopt;
            const std::uint64_t granule = le64(p + 6);
            if (granule != kNoGranule) lastGranule = granule;
        }
        at += pageSize;
    }
    if (page < 2) return std::nullopt;
    // No page that ends a packet, or a length past what a clip holds: left to the decoder.
    if (lastGranule == kNoGranule || lastGranule > 0xffffffffu) return std::nullopt;
    out.frames = lastGranule;
    return out;
}

} // namespace isles
