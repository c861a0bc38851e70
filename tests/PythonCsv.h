#pragma once
// Reads CSV text with Python's csv module, a reader that is not ours: every cell comes back
// as the hex of its UTF-8 bytes, so nothing is lost on the way. Throws std::runtime_error when
// python3 cannot run or does not read the text.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace testcsv {

inline std::vector<std::vector<std::string>> ReadCsvWithPython(const std::string& Text) {
    static int Count = 0;
    const std::filesystem::path File =
        std::filesystem::temp_directory_path() /
        ("kalvinor-csv-" + std::to_string(::getpid()) + "-" + std::to_string(++Count) + ".csv");
    {
        std::ofstream Out(File, std::ios::binary);
        Out << Text;
    }
    const std::string Command =
        "python3 -c \"import csv,sys\n"
        "for row in csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), strict=True):\n"
        "    print(' '.join('x' + c.encode('utf-8').hex() for c in row))\" '" +
        File.string() + "' 2>&1";
    FILE* Pipe = ::popen(Command.c_str(), "r");
    if (!Pipe) throw std::runtime_error("cannot start python3");
    std::string Output;
    char Buf[4096];
    for (std::size_t N; (N = std::fread(Buf, 1, sizeof Buf, Pipe)) > 0;)
        Output.append(Buf, N);
    const int Status = ::pclose(Pipe);
    std::filesystem::remove(File);
    if (Status != 0) throw std::runtime_error("python3's csv module failed: " + Output);

    std::vector<std::vector<std::string>> Rows;
    std::vector<std::string> Row;
    std::string Cell;
    const auto Nibble = [](char C) { return C <= '9' ? C - '0' : C - 'a' + 10; };
    for (std::size_t I = 0; I < Output.size(); ++I) {
        const char C = Output[I];
        if (C == 'x') {
            Cell.clear();
            for (++I; I + 1 < Output.size() && Output[I] != ' ' && Output[I] != '\n'; I += 2)
                Cell += static_cast<char>(Nibble(Output[I]) * 16 + Nibble(Output[I + 1]));
            Row.push_back(Cell);
            --I;
        } else if (C == '\n') {
            Rows.push_back(Row);
            Row.clear();
        }
    }
    return Rows;
}

} // namespace testcsv
