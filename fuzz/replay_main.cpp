// A fuzz target's saved inputs, replayed as an ordinary test without
// libFuzzer: every file of the folders named on the command line, in the
// order of their names, goes once through the target's
// LLVMFuzzerTestOneInput, whose failed check aborts. Each input's path is
// written before it runs, so the last line of a failed run names the input.
// A saved input is small (under 64 kB) and a folder holds at least one.
//   TARGET_fuzz FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that set something up first.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

constexpr std::uintmax_t kLargestInput = 64 * 1024 - 1;

// The files of a folder, in the order of their names.
std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<std::filesystem::path> inputs = InputsIn(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "%s: no input in %s\n", argv[0], argv[i]);
            return 1;
        }
        for (const std::filesystem::path& input : inputs) {
            std::printf("%s\n", input.c_str());
            std::fflush(stdout);
            if (std::filesystem::file_size(input) > kLargestInput) {
                std::fprintf(stderr, "%s is 64 kB or more: minimise it\n", input.c_str());
                return 1;
            }
            std::ifstream file(input, std::ios::binary);
            const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(file),
                                                 std::istreambuf_iterator<char>()};
            static const std::uint8_t kNothing = 0;  // as libFuzzer, never a null pointer
            LLVMFuzzerTestOneInput(data.empty() ? &kNothing : data.data(), data.size());
            ++replayed;
        }
    }
    std::printf("%zu inputs replayed, every check held\n", replayed);
    return 0;
}
