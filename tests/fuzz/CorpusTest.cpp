// Every seed of the fuzz corpus and every input a fuzzer ever found to crash, fed to the same entry
// points the fuzzers drive: a fault found once stays found (the sanitizer build reports it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "targets/FuzzTargets.h"

namespace fs = std::filesystem;
using isles::fuzz::kTargets;

namespace {

std::vector<fs::path> filesOf(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

class FuzzCorpus : public testing::TestWithParam<isles::fuzz::Target> {};

TEST_P(FuzzCorpus, EverySeedAndPastCrashRunsCleanly) {
    const auto& target = GetParam();
    const fs::path root = ISLES_FUZZ_DIR;
    const auto seeds = filesOf(root / "corpus" / target.name);
    EXPECT_FALSE(seeds.empty()) << "no seeds in fuzz/corpus/" << target.name;
    auto cases = seeds;
    const auto crashes = filesOf(root / "crashes" / target.name);
    cases.insert(cases.end(), crashes.begin(), crashes.end());
    for (const fs::path& file : cases) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
