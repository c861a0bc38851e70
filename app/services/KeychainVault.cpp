/*
 * Keeps the proxy password in the credential store reached through AppServices when a first read
 * there succeeds. It falls back to FSession, an in-memory vault, when the store is unavailable or
 * a read or write fails.
 */
#include "services/KeychainVault.h"

#include "services/Services.h"

namespace zarn {

namespace {

const QString Service = QStringLiteral("Kalvinor Pro");
const QString Key = QStringLiteral("Proxy Password");

} // namespace

TZarnKeychainVault::TZarnKeychainVault() = default;

bool TZarnKeychainVault::Available() const {
    // Asked once per run, and only when a password is wanted: the store may take seconds.
    static const bool Works = [] {
        IAppServices* S = AppServices();
        // Requires both a loaded services module and a read that returns a value; a missing entry
        // still counts, since it reads as empty.
        return S && S->ReadSecret(Service, Key).has_value();
    }();
    return Works;
}

bool TZarnKeychainVault::Persistent() const {
    return Available();
}

std::string TZarnKeychainVault::Load() {
    if (Available())
        if (const std::optional<QString> Password = AppServices()->ReadSecret(Service, Key))
            return Password->toStdString();
    return FSession.Load();
}

bool TZarnKeychainVault::Store(const std::string& Password) {
    if (Available() && AppServices()->WriteSecret(Service, Key, QString::fromStdString(Password)))
        return true;
    return FSession.Store(Password);
}

} // namespace zarn

std::unique_ptr<zarn::IZarnPasswordVault> MakePasswordVault() {
    return std::make_unique<zarn::TZarnKeychainVault>();
}
