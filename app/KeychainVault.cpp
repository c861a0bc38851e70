/*
 * Keeps the proxy password in the system keychain through QtKeychain when that support is built in
 * and answers, and otherwise in FSession. Available probes the keychain once per process by
 * reading the entry. Load and Store try the keychain first and fall back to FSession when it is
 * unavailable or the job fails. Every job runs synchronously through RunJob, which waits at most
 * WaitMs. MakePasswordVault hands out this vault behind the IZarnPasswordVault interface.
 */
#include "KeychainVault.h"

#include <QEventLoop>
#include <QTimer>

#ifdef KALVINOR_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace zarn {

namespace {

#ifdef KALVINOR_HAVE_KEYCHAIN
const QString Service = QStringLiteral("Kalvinor Pro");
const QString Key = QStringLiteral("Proxy Password");
// A store that does not answer in this time counts as missing.
constexpr int WaitMs = 3000;

// Runs a job to its end; false when it failed or did not finish in time.
bool RunJob(QKeychain::Job& Job, bool NotFoundIsOk) {
    // The job lives on the caller's stack, so it must not delete itself.
    Job.setAutoDelete(false);
    QEventLoop Loop;
    QObject::connect(&Job, &QKeychain::Job::finished, &Loop, &QEventLoop::quit);
    QTimer::singleShot(WaitMs, &Loop, &QEventLoop::quit);
    // Done catches a job that finishes inside start(), before the loop runs. The loop ends on
    // finish or when the timer fires, and a timer end leaves Done false.
    bool Done = false;
    QObject::connect(&Job, &QKeychain::Job::finished, &Loop, [&Done] { Done = true; });
    Job.start();
    if (!Done) Loop.exec();
    if (!Done) return false;
    return Job.error() == QKeychain::NoError ||
           (NotFoundIsOk && Job.error() == QKeychain::EntryNotFound);
}
#endif

} // namespace

TZarnKeychainVault::TZarnKeychainVault() = default;

bool TZarnKeychainVault::Available() const {
#ifdef KALVINOR_HAVE_KEYCHAIN
    // Probed once and cached for the life of the process; a missing entry still counts as a
    // working keychain.
    static const bool Works = [] {
        QKeychain::ReadPasswordJob Probe(Service);
        Probe.setKey(Key);
        return RunJob(Probe, true);
    }();
    return Works;
#else
    return false;
#endif
}

bool TZarnKeychainVault::Persistent() const {
    return Available();
}

std::string TZarnKeychainVault::Load() {
#ifdef KALVINOR_HAVE_KEYCHAIN
    if (Available()) {
        QKeychain::ReadPasswordJob Job(Service);
        Job.setKey(Key);
        // A missing entry also counts as success here, so the job's text is returned rather than
        // FSession's.
        if (RunJob(Job, true)) return Job.textData().toStdString();
    }
#endif
    return FSession.Load();
}

bool TZarnKeychainVault::Store(const std::string& Password) {
#ifdef KALVINOR_HAVE_KEYCHAIN
    if (Available()) {
        QKeychain::WritePasswordJob Job(Service);
        Job.setKey(Key);
        Job.setTextData(QString::fromStdString(Password));
        if (RunJob(Job, false)) return true;
    }
#endif
    // Reached when the keychain is unavailable or the write fails.
    return FSession.Store(Password);
}

} // namespace zarn

std::unique_ptr<zarn::IZarnPasswordVault> MakePasswordVault() {
    return std::make_unique<zarn::TZarnKeychainVault>();
}
