/*
 * Lets a true condition pass; a false one either aborts the program or is logged and returned as
 * false, depending on one process-wide switch that starts according to NDEBUG.
 */
#include "platform/log/Precondition.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/Log.h"

namespace isles {

namespace {
#ifdef NDEBUG
bool stopOnBreak = false;
#else
bool stopOnBreak = true;
#endif
} // namespace

void setPreconditionsStop(bool stop) { stopOnBreak = stop; }
bool preconditionsStop() { return stopOnBreak; }

bool precondition(bool ok, std::string_view what) {
    if (ok) return true;
    if (stopOnBreak) {
        // Printed directly, so the message appears even when the log's echo is off.
        std::fprintf(stderr, "isles: precondition broken: %.*s\n", int(what.size()), what.data());
        std::abort();
    }
    Log::get().error("precondition broken, call refused: " + std::string(what));
    return false;
}

} // namespace isles
