#pragma once
// Reading a whole file at once: one allocation of its size and one read, as scenes, templates and
// sound clips are read at every start.
#include <string>

namespace isles {

// The bytes of the file at `path` in `out`; false when it cannot be opened or read (a folder
// included).
bool readFile(const std::string& path, std::string& out);

// Whether the file at `path` can be opened for reading (a folder cannot), without reading it.
bool canReadFile(const std::string& path);

} // namespace isles
