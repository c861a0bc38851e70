#pragma once
// Folders and the user name, the only operating-system facts the engine needs.
#include <string>

namespace zarn {

// Each returns a folder path without a trailing separator, or "" when the system has none.
std::string ExecutableFolder();
std::string ConfigFolder();     // $XDG_CONFIG_HOME, else ~/.config (per-user application data)
std::string CommonDataFolder(); // shared application data (/etc/xdg on Linux)
std::string DocumentsFolder();  // $XDG_DOCUMENTS_DIR, else ~/Documents when it exists, else home
std::string HomeFolder();
std::string TempFolder();       // $TMPDIR, else /tmp
std::string LoggedOnUserName(); // $USER / $LOGNAME / the password database, else "user"

} // namespace zarn
