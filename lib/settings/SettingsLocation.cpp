// Apart from the preferences, so that a program that only needs the folder (the command line
// with its custom units) does not link the settings store.
#include "settings/Preferences.h"

#include "platform/Folders.h"

#include <filesystem>

namespace zarn {

TZarnSettingsLocation SettingsLocation(bool CreateFolder) {
    TZarnSettingsLocation L;
#ifdef KALVINOR_PORTABLE
    L.Folder = ExecutableFolder();
    L.Prefix = "tarn";
#else
    std::string Config = ConfigFolder();
    L.Folder = Config.empty() ? ExecutableFolder() : Config + "/TarnCalcs";
    L.Prefix = LoggedOnUserName();
    if (L.Prefix.empty()) L.Prefix = "Tarn";
#endif
    if (CreateFolder) {
        std::error_code Ec;
        std::filesystem::create_directories(L.Folder, Ec);
    }
    L.File = L.Folder + "/" + L.Prefix + "-conv.cfg";
    return L;
}

} // namespace zarn
