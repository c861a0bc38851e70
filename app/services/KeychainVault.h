#pragma once
// The proxy password in the system's credential store, when the build has one and the store
// answers; otherwise in this session's memory only.
#include "settings/PasswordVault.h"

#include <memory>

namespace zarn {

class TZarnKeychainVault : public IZarnPasswordVault {
public:
    TZarnKeychainVault();
    bool Persistent() const override;
    std::string Load() override;
    bool Store(const std::string& Password) override;

private:
    // Asks the store once per run whether it works.
    bool Available() const;
    TZarnSessionVault FSession;
};

} // namespace zarn

// The vault the application uses.
std::unique_ptr<zarn::IZarnPasswordVault> MakePasswordVault();
