#pragma once
// For the settings tests: a fresh folder of the running test's own, and whole files read and
// written byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

// Empty when made and named after the running test, so that tests running side by side never
// share one; removed with all it holds when it goes, read-only folders a test made included.
class TTestFolder {
public:
    explicit TTestFolder(const std::string& Prefix)
        : Path(std::filesystem::temp_directory_path() /
               (Prefix + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TTestFolder() {
        namespace fs = std::filesystem;
        std::error_code Ec;
        for (const auto& E : fs::recursive_directory_iterator(Path, Ec))
            if (E.is_directory() && !E.is_symlink())
                fs::permissions(E.path(), fs::perms::owner_all, fs::perm_options::add, Ec);
        fs::remove_all(Path, Ec);
    }
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::filesystem::path Path;
};

inline std::string Read(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

inline void Write(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}
