// The libFuzzer entry of one fuzz program; ISLES_FUZZ_TARGET names its target (targets/FuzzTargets.h).
#include "targets/FuzzTargets.h"

namespace {

int (*const run)(const std::uint8_t*, std::size_t) = [] {
    for (const auto& t : isles::fuzz::kTargets)
        if (t.name == ISLES_FUZZ_TARGET) return t.run;
    return static_cast<int (*)(const std::uint8_t*, std::size_t)>(nullptr);
}();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return run(data, size); }
