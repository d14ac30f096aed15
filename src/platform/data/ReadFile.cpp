#include "platform/data/ReadFile.h"

#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace isles {

namespace {

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// The file opened for reading, with its status; null for a folder.
File openForReading(const std::string& path, struct stat& st) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f || fstat(fileno(f.get()), &st) != 0 || S_ISDIR(st.st_mode)) return nullptr;
    return f;
}

} // namespace

bool canReadFile(const std::string& path) {
    struct stat st {};
    return openForReading(path, st) != nullptr;
}

bool readFile(const std::string& path, std::string& out) {
    struct stat st {};
    const File f = openForReading(path, st);
    if (!f) return false;
    // The size is a hint (a file may change while it is read): read on to the end.
    out.resize(S_ISREG(st.st_mode) ? std::size_t(st.st_size) : 0);
    std::size_t got = std::fread(out.data(), 1, out.size(), f.get());
    if (got < out.size()) {
        out.resize(got);
        return !std::ferror(f.get());
    }
    char more[4096];
    while (std::size_t n = std::fread(more, 1, sizeof more, f.get())) out.append(more, n);
    return !std::ferror(f.get());
}

} // namespace isles
