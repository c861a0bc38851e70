// Runs a fuzz target once over every file of the folders (or the files) named on the command
// line, as libFuzzer runs a corpus without fuzzing: the test build replays the seed corpus
// and every past finding with it. A property that does not hold aborts; a folder that is
// missing, or no input at all, fails too, so that a wrong path cannot pass unnoticed.
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int Argc, char** Argv) {
    std::vector<fs::path> Inputs;
    for (int I = 1; I < Argc; ++I) {
        const fs::path Path = Argv[I];
        std::error_code Ec;
        if (fs::is_regular_file(Path, Ec)) {
            Inputs.push_back(Path);
        } else if (fs::is_directory(Path, Ec)) {
            for (const auto& Entry : fs::directory_iterator(Path))
                if (Entry.is_regular_file() && !Entry.path().filename().string().starts_with("."))
                    Inputs.push_back(Entry.path());
        } else {
            std::fprintf(stderr, "replay: no such file or folder: %s\n", Argv[I]);
            return 2;
        }
    }
    if (Inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 2;
    }
    std::sort(Inputs.begin(), Inputs.end());
    for (const fs::path& Input : Inputs) {
        std::ifstream In(Input, std::ios::binary);
        if (!In) {
            std::fprintf(stderr, "replay: cannot read %s\n", Input.c_str());
            return 2;
        }
        const std::vector<char> Bytes((std::istreambuf_iterator<char>(In)),
                                      std::istreambuf_iterator<char>());
        // Shown by ctest only when the run fails: the last name is the input that failed.
        std::fprintf(stderr, "replay: %s\n", Input.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
    }
    std::printf("replay: %zu inputs, no finding\n", Inputs.size());
    return 0;
}
