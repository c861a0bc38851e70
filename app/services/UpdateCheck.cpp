/*
 * Fetches a version file over HTTP and turns the answer into a verdict. Start validates the
 * address, obtains the services module and issues one GET with a timer running. Whichever of
 * ReplyDone or TimedOut comes first clears FBusy, and the timeout drops the request so its
 * callback never runs. Every path ends in Finish, which emits Finished. RunWeeklyUpdateCheck wraps
 * this for startup and uses day serials to decide whether a week has passed.
 */
#include "services/UpdateCheck.h"

#include "settings/Preferences.h"

#include <QDate>
#include <QRegularExpression>
#include <QTimer>

namespace {

// A version file is a line or two; anything longer is not one.
constexpr qint64 MaxBody = 4096;

bool SplitVersion(const QString& Text, QList<int>& Parts) {
    // Accepts one to four dot-separated numbers of up to six digits each and nothing else: 2.10.3
    // passes, while v2.1 and 1.2.3.4.5 fail. Six digits keep toInt within int range.
    static const QRegularExpression Pattern(QStringLiteral("^\\d{1,6}(\\.\\d{1,6}){0,3}$"));
    if (!Pattern.match(Text).hasMatch()) return false;
    Parts.clear();
    for (const QString& P : Text.split(QLatin1Char('.')))
        Parts << P.toInt();
    return true;
}

} // namespace

int CompareVersions(const QString& A, const QString& B) {
    QList<int> PA, PB;
    // 2 means one side is not a version. Shorter versions are padded with zeros, so 1.2 equals
    // 1.2.0 and 1.10 is newer than 1.9.
    if (!SplitVersion(A, PA) || !SplitVersion(B, PB)) return 2;
    for (qsizetype I = 0; I < std::max(PA.size(), PB.size()); ++I) {
        const int X = I < PA.size() ? PA[I] : 0;
        const int Y = I < PB.size() ? PB[I] : 0;
        if (X != Y) return X < Y ? -1 : 1;
    }
    return 0;
}

QString ParseVersionFile(const QByteArray& Body) {
    // Only the first line counts. A leading byte-order mark and surrounding spaces, including the
    // \r of a CRLF line end, are removed before the line is checked. An unreadable line gives an
    // empty string.
    QString First = QString::fromUtf8(Body.left(MaxBody)).section(QLatin1Char('\n'), 0, 0);
    if (First.startsWith(QChar(0xFEFF))) First.remove(0, 1);
    First = First.trimmed();
    QList<int> Parts;
    return SplitVersion(First, Parts) ? First : QString();
}

TUpdateCheck::TUpdateCheck(QObject* Parent) : QObject(Parent), FTimer(new QTimer(this)) {
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TUpdateCheck::TimedOut);
}

TUpdateCheck::~TUpdateCheck() = default;

void TUpdateCheck::Start(const QString& Address, const TUpdateProxy& Proxy,
                         const QString& Current) {
    // Resetting the request also abandons its callback, so a late reply from the old check cannot
    // reach ReplyDone.
    FRequest.reset(); // a check under way is abandoned
    FBusy = false;
    FTimer->stop();
    FCurrent = Current;
    const QUrl Url = QUrl::fromUserInput(Address.trimmed());
    // An empty address is checked before the URL so that it gets its own verdict, uvNoAddress.
    if (Address.trimmed().isEmpty()) {
        Finish({TUpdateVerdict::uvNoAddress,
                {},
                QStringLiteral("No update address is set (Update URL).")});
        return;
    }
    if (!Url.isValid() ||
        (Url.scheme() != QStringLiteral("http") && Url.scheme() != QStringLiteral("https"))) {
        Finish({TUpdateVerdict::uvError,
                {},
                QStringLiteral("The update address is not an http or https address.")});
        return;
    }
    IAppServices* Services = AppServices();
    if (!Services) {
        Finish({TUpdateVerdict::uvError, {}, AppServicesError()});
        return;
    }
    FRequest = Services->HttpGet(Url, Proxy, "Kalvinor Pro Update", MaxBody,
                                 [this](const THttpAnswer& Answer) { ReplyDone(Answer); });
    FBusy = true;
    // At least 1 ms, so a zero or negative FTimeoutMs still starts a timer that fires.
    FTimer->start(std::max(FTimeoutMs, 1));
}

void TUpdateCheck::TimedOut() {
    if (!FBusy) return;
    FBusy = false;
    FRequest.reset();
    // Rounds up to whole seconds: 2500 ms reads as 3 seconds, and 1000 ms as 1 second.
    const int Seconds = (FTimeoutMs + 999) / 1000;
    Finish({TUpdateVerdict::uvError,
            {},
            QStringLiteral("The update server did not answer within %1 %2.")
                .arg(Seconds)
                .arg(Seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"))});
}

void TUpdateCheck::ReplyDone(const THttpAnswer& Answer) {
    FTimer->stop();
    FBusy = false;
    TUpdateResult R;
    if (!Answer.Ok) {
        R.Message = Answer.Error;
    } else {
        R.WebVersion = ParseVersionFile(Answer.Body);
        const int Order = CompareVersions(R.WebVersion, FCurrent);
        // An empty WebVersion also yields Order 2. Both cases keep the verdict R was constructed
        // with.
        if (R.WebVersion.isEmpty() || Order == 2) {
            R.Message = QStringLiteral("The version file could not be read.");
        } else if (Order > 0) {
            R.Verdict = TUpdateVerdict::uvNewer;
            R.Message = QStringLiteral("Version %1 is available.").arg(R.WebVersion);
        } else {
            R.Verdict = TUpdateVerdict::uvLatest;
            R.Message = QStringLiteral("You have the latest version.");
        }
    }
    Finish(R);
}

void TUpdateCheck::Finish(const TUpdateResult& Result) {
    Q_EMIT Finished(Result);
}

bool UpdateCheckDue(bool Enabled, double LastUpdate, double Today) {
    if (!Enabled) return false;
    // Due when never checked (0 or less), when seven or more days have passed, or when the stored
    // day lies after today. With last 45000, today 45006 is not yet due, but 45007 is.
    return LastUpdate <= 0 || Today - LastUpdate >= 7 || LastUpdate > Today;
}

double TodaySerial() {
    // Counts whole days from a fixed origin, so consecutive days differ by exactly 1.0, which the
    // seven-day rule in UpdateCheckDue relies on.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

TUpdateProxy ProxyFromPreferences(const zarn::TZarnPreferences& Prefs) {
    const zarn::TZarnPrefValues& P = Prefs.Values;
    TUpdateProxy Proxy;
    Proxy.BrowserDefault = P.BrowserDefault;
    Proxy.UseProxy = P.UseProxy;
    Proxy.Name = QString::fromStdString(P.ProxyName);
    Proxy.Port = P.ProxyPort;
    Proxy.User = QString::fromStdString(P.ProxyUser);
    Proxy.Password = QString::fromStdString(Prefs.ProxyPassword());
    return Proxy;
}

void RunWeeklyUpdateCheck(QObject* Owner, zarn::TZarnPreferences& Prefs,
                          std::function<void(const QString& Message)> Newer) {
    const zarn::TZarnPrefValues& P = Prefs.Values;
    // Nothing is started without an address, or when the check is off or not yet due.
    if (P.UpdateURL.empty() || !UpdateCheckDue(P.UpdateCheck, P.LastUpdate, TodaySerial())) return;
    auto* Check = new TUpdateCheck(Owner);
    QObject::connect(Check, &TUpdateCheck::Finished, Owner,
                     [Check, &Prefs, Newer = std::move(Newer)](const TUpdateResult& R) {
                         // The checker is deleted once it has reported, whatever the verdict.
                         Check->deleteLater();
                         if (R.Verdict == TUpdateVerdict::uvError) return; // try next start
                         // Prefs is captured by reference, so it must outlive this connection to
                         // Owner.
                         Prefs.Values.LastUpdate = TodaySerial();
                         // Only a newer version reaches Newer, and only when a callback was given.
                         if (R.Verdict == TUpdateVerdict::uvNewer && Newer) Newer(R.Message);
                     });
    Check->Start(QString::fromStdString(P.UpdateURL), ProxyFromPreferences(Prefs));
}
