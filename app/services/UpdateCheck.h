#pragma once
// The update check: fetches a plain-text version file whose first line is a version such as
// "10.3" and compares it with this build's. The answer is only read, never saved or run.
#include "KalvinorVersion.h"
#include "services/Services.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QTimer;
namespace zarn {
class TZarnPreferences;
}

inline constexpr int UpdateTimeoutMs = 15000;

enum class TUpdateVerdict { uvNoAddress, uvLatest, uvNewer, uvError };

struct TUpdateResult {
    TUpdateVerdict Verdict = TUpdateVerdict::uvError;
    QString WebVersion; // the version read, empty when none
    QString Message;    // the text for the version label
};

// -1, 0 or 1 as A is older than, the same as or newer than B ("10.10" is newer than "10.9");
// 2 when either is not a dotted number.
int CompareVersions(const QString& A, const QString& B);
// The first line of the file when it is a dotted number, else empty.
QString ParseVersionFile(const QByteArray& Body);

class TUpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit TUpdateCheck(QObject* Parent = nullptr);
    ~TUpdateCheck() override;

    void SetTimeoutMs(int Ms) { FTimeoutMs = Ms; }
    int TimeoutMs() const { return FTimeoutMs; }
    bool Busy() const { return FBusy; }

    // Starts a check (an empty address finishes at once with uvNoAddress); a check already
    // running is abandoned. Finished is emitted exactly once per Start.
    void Start(const QString& Address, const TUpdateProxy& Proxy,
               const QString& Current = QString::fromLatin1(ProductVersion));

Q_SIGNALS:
    void Finished(const TUpdateResult& Result);

private:
    void ReplyDone(const THttpAnswer& Answer);
    void TimedOut();
    void Finish(const TUpdateResult& Result);

    // The last request, kept until the next Start or the end of the check: ending it from inside
    // its own answer would leave its network thread running.
    std::unique_ptr<IHttpRequest> FRequest;
    bool FBusy = false;
    QTimer* FTimer = nullptr;
    QString FCurrent;
    int FTimeoutMs = UpdateTimeoutMs;
};

// True when the weekly check is on and a week or more has passed since Last Update (or Last
// Update lies in the future, as after a clock change). Dates are day serials.
bool UpdateCheckDue(bool Enabled, double LastUpdate, double Today);
// Today as a day serial (days since 1899-12-30).
double TodaySerial();

// The proxy settings of the preferences, with the password from the vault.
TUpdateProxy ProxyFromPreferences(const zarn::TZarnPreferences& Prefs);
// At start-up: when the weekly check is due, checks in the background and records Last Update
// once the server answered; Newer is told the verdict when a newer version exists. The check
// belongs to Owner and ends with it.
void RunWeeklyUpdateCheck(QObject* Owner, zarn::TZarnPreferences& Prefs,
                          std::function<void(const QString& Message)> Newer);
