/*
 * Finds folders and the user name from environment variables first, then from the password
 * database or fixed paths. Env returns "" for both an unset and an empty variable, and every
 * caller treats "" as absent. Paths taken from the environment or home lose trailing slashes.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace zarn {

namespace {

std::string Env(const char* Name) {
    const char* V = std::getenv(Name);
    return V ? std::string(V) : std::string();
}

std::string WithoutTrailingSlash(std::string P) {
    // The size check keeps the root "/" intact.
    while (P.size() > 1 && P.back() == '/')
        P.pop_back();
    return P;
}

} // namespace

std::string ExecutableFolder() {
    std::error_code Ec;
    // Reads the /proc link to the running program. If that fails, the current directory is
    // returned instead.
    auto Exe = std::filesystem::read_symlink("/proc/self/exe", Ec);
    if (Ec) return WithoutTrailingSlash(std::filesystem::current_path(Ec).string());
    return Exe.parent_path().string();
}

std::string HomeFolder() {
    std::string Home = Env("HOME");
    if (Home.empty()) {
        if (const passwd* Pw = getpwuid(getuid()); Pw && Pw->pw_dir) Home = Pw->pw_dir;
    }
    return WithoutTrailingSlash(Home);
}

std::string ConfigFolder() {
    std::string X = Env("XDG_CONFIG_HOME");
    if (!X.empty()) return WithoutTrailingSlash(X);
    std::string Home = HomeFolder();
    // Without a home folder there is no config folder either.
    return Home.empty() ? std::string() : Home + "/.config";
}

std::string CommonDataFolder() {
    return "/etc/xdg";
}

std::string DocumentsFolder() {
    std::string X = Env("XDG_DOCUMENTS_DIR");
    if (!X.empty()) return WithoutTrailingSlash(X);
    std::string Home = HomeFolder();
    std::error_code Ec;
    if (!Home.empty() && std::filesystem::is_directory(Home + "/Documents", Ec))
        return Home + "/Documents";
    return Home;
}

std::string TempFolder() {
    std::string T = Env("TMPDIR");
    return T.empty() ? std::string("/tmp") : WithoutTrailingSlash(T);
}

std::string LoggedOnUserName() {
    for (const char* Var : {"USER", "LOGNAME"}) {
        std::string U = Env(Var);
        if (!U.empty()) return U;
    }
    if (const passwd* Pw = getpwuid(getuid()); Pw && Pw->pw_name) return Pw->pw_name;
    return "user";
}

} // namespace zarn
