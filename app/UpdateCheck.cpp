/*
 * Checks a web version file against the running version. Start validates the address, sets the
 * proxy and sends one uncached GET; a single-shot timer aborts it after FTimeoutMs. ReplyDone
 * turns the reply into a TUpdateResult, which is reported through the Finished signal. Only one
 * request is live at a time, held in FReply, and starting again drops the previous one. Free
 * helpers parse and compare dotted versions, decide when a weekly check is due and give today's
 * day number.
 */
#include "UpdateCheck.h"

#include <QDate>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace {

// A version file is a line or two; anything longer is not one.
constexpr qint64 MaxBody = 4096;

bool SplitVersion(const QString& Text, QList<int>& Parts) {
    static const QRegularExpression Pattern(QStringLiteral("^\\d{1,6}(\\.\\d{1,6}){0,3}$"));
    if (!Pattern.match(Text).hasMatch()) return false;
    Parts.clear();
    // Parts is cleared only after the pattern matches, so a failed split leaves it as it was.
    for (const QString& P : Text.split(QLatin1Char('.')))
        Parts << P.toInt();
    return true;
}

QNetworkProxy ProxyFor(const TUpdateProxy& Proxy, const QUrl& Url) {
    // With BrowserDefault the system's first proxy for this URL is used, or none when the system
    // gives none.
    if (Proxy.BrowserDefault) {
        const QList<QNetworkProxy> System =
            QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(Url));
        return System.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : System.first();
    }
    // A manual proxy needs UseProxy, a non-blank host and a port from 1 to 65535; otherwise the
    // request goes direct.
    if (Proxy.UseProxy && !Proxy.Name.trimmed().isEmpty() && Proxy.Port > 0 && Proxy.Port <= 65535)
        return QNetworkProxy(QNetworkProxy::HttpProxy, Proxy.Name.trimmed(),
                             static_cast<quint16>(Proxy.Port), Proxy.User, Proxy.Password);
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

QString ErrorText(QNetworkReply& Reply) {
    const int Status = Reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An HTTP error status wins over the network error code. Status 404 with reason Not Found
    // gives "The update server answered 404 (Not Found).", and an empty reason drops the brackets.
    if (Status >= 400) {
        const QString Reason =
            Reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("The update server answered %1%2.")
            .arg(Status)
            .arg(Reason.isEmpty() ? QString() : QStringLiteral(" (") + Reason + QLatin1Char(')'));
    }
    // Without an HTTP error status, the common connection and proxy failures get their own texts,
    // and anything else uses Qt's error string.
    switch (Reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Could not connect to the update server (connection refused).");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("The update server's name could not be found.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral("The proxy server could not be reached.");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("The proxy server refused the user name or password.");
    default:
        return QStringLiteral("The update check failed: ") + Reply.errorString();
    }
}

} // namespace

int CompareVersions(const QString& A, const QString& B) {
    QList<int> PA, PB;
    // 2 means one of the strings is not a version; callers treat that as unreadable rather than as
    // an order.
    if (!SplitVersion(A, PA) || !SplitVersion(B, PB)) return 2;
    // Missing parts count as zero, so "1.2" equals "1.2.0". Parts compare as numbers, so "1.10" is
    // newer than "1.9".
    for (qsizetype I = 0; I < std::max(PA.size(), PB.size()); ++I) {
        const int X = I < PA.size() ? PA[I] : 0;
        const int Y = I < PB.size() ? PB[I] : 0;
        if (X != Y) return X < Y ? -1 : 1;
    }
    return 0;
}

QString ParseVersionFile(const QByteArray& Body) {
    // Only the first MaxBody bytes are decoded, and only the first line is kept.
    QString First = QString::fromUtf8(Body.left(MaxBody)).section(QLatin1Char('\n'), 0, 0);
    // A leading byte-order mark would stop the pattern from matching.
    if (First.startsWith(QChar(0xFEFF))) First.remove(0, 1);
    First = First.trimmed();
    QList<int> Parts;
    // Returns an empty string when the line is not a version.
    return SplitVersion(First, Parts) ? First : QString();
}

// The manager and timer are children of this object and are destroyed with it.
TUpdateCheck::TUpdateCheck(QObject* Parent)
    : QObject(Parent), FManager(new QNetworkAccessManager(this)), FTimer(new QTimer(this)) {
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TUpdateCheck::TimedOut);
}

TUpdateCheck::~TUpdateCheck() {
    // Disconnecting first keeps abort's finished signal from reaching ReplyDone while this object
    // is being destroyed.
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

void TUpdateCheck::Start(const QString& Address, const TUpdateProxy& Proxy,
                         const QString& Current) {
    // A running request is dropped without a result: it is disconnected before the abort so its
    // finished signal is lost, and it is deleted later rather than at once.
    if (FReply) {
        QNetworkReply* Old = std::exchange(FReply, nullptr);
        Old->disconnect(this);
        Old->abort();
        Old->deleteLater();
    }
    FTimer->stop();
    FCurrent = Current;
    // Clears the timeout mark so this request is not reported as timed out because of the last
    // one.
    FTimedOut = false;
    const QUrl Url = QUrl::fromUserInput(Address.trimmed());
    // These early answers emit Finished from inside Start, before it returns, and send no request.
    if (Address.trimmed().isEmpty()) {
        Finish({TUpdateVerdict::uvNoAddress,
                {},
                QStringLiteral("No update address is set (Update URL).")});
        return;
    }
    // fromUserInput turns a bare host name into an address; any scheme other than http or https is
    // refused.
    if (!Url.isValid() ||
        (Url.scheme() != QStringLiteral("http") && Url.scheme() != QStringLiteral("https"))) {
        Finish({TUpdateVerdict::uvError,
                {},
                QStringLiteral("The update address is not an http or https address.")});
        return;
    }
    // The proxy is set on the manager, so it applies to this request and any later one until the
    // next Start.
    FManager->setProxy(ProxyFor(Proxy, Url));
    QNetworkRequest Request(Url);
    Request.setRawHeader("Referer", "Kalvinor Pro Update");
    // Always goes to the network, so a cached copy cannot hide a new version.
    Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    FReply = FManager->get(Request);
    connect(FReply, &QNetworkReply::finished, this, &TUpdateCheck::ReplyDone);
    // The timeout is at least 1 ms even when FTimeoutMs is zero or negative.
    FTimer->start(std::max(FTimeoutMs, 1));
}

void TUpdateCheck::TimedOut() {
    // A timer that fires after the reply was handled finds FReply null and does nothing.
    if (!FReply) return;
    FTimedOut = true;
    FReply->abort(); // finished follows at once
}

void TUpdateCheck::ReplyDone() {
    // Taking FReply clears it, so a second finished signal for the same reply is ignored.
    QNetworkReply* Reply = std::exchange(FReply, nullptr);
    if (!Reply) return;
    FTimer->stop();
    // Deleted later because this runs inside the reply's own finished signal.
    Reply->deleteLater();
    TUpdateResult R;
    if (FTimedOut) {
        // Rounds milliseconds up to whole seconds: 2500 gives 3 seconds, and 1000 gives "1
        // second".
        const int Seconds = (FTimeoutMs + 999) / 1000;
        R.Message = QStringLiteral("The update server did not answer within %1 %2.")
                        .arg(Seconds)
                        .arg(Seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
    } else if (Reply->error() != QNetworkReply::NoError) {
        R.Message = ErrorText(*Reply);
    } else {
        // Reads at most MaxBody bytes; a body that is not a version gives an empty WebVersion.
        R.WebVersion = ParseVersionFile(Reply->read(MaxBody));
        const int Order = CompareVersions(R.WebVersion, FCurrent);
        // An unreadable web file or a malformed current version leaves the verdict at the result's
        // default.
        if (R.WebVersion.isEmpty() || Order == 2) {
            R.Message = QStringLiteral("The version file could not be read.");
        } else if (Order > 0) {
            R.Verdict = TUpdateVerdict::uvNewer;
            R.Message = QStringLiteral("Version %1 is available.").arg(R.WebVersion);
        } else {
            // An equal or older web version counts as the latest.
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
    // Due when checks are on and there was no earlier check, seven or more days have passed, or
    // the last check lies in the future, as after a clock change. With last 100, today 107 is due
    // and today 106 is not.
    return LastUpdate <= 0 || Today - LastUpdate >= 7 || LastUpdate > Today;
}

double TodaySerial() {
    // Whole days from a fixed epoch date to today, as a double in the units UpdateCheckDue
    // compares.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}
