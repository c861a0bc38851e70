// The services module: everything that needs the network, printing or credential-store
// libraries, behind the small interface in Services.h.
#include "services/Services.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#ifdef KALVINOR_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {

// BrowserDefault wins over UseProxy and gives the first system proxy for this URL, or none. An own
// proxy is used only with a non-blank name and a port in 1..65535; otherwise, for example with
// port 0 or an empty name, the connection is direct.
QNetworkProxy ProxyFor(const TUpdateProxy& Proxy, const QUrl& Url) {
    if (Proxy.BrowserDefault) {
        const QList<QNetworkProxy> System =
            QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(Url));
        return System.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : System.first();
    }
    if (Proxy.UseProxy && !Proxy.Name.trimmed().isEmpty() && Proxy.Port > 0 && Proxy.Port <= 65535)
        return QNetworkProxy(QNetworkProxy::HttpProxy, Proxy.Name.trimmed(),
                             static_cast<quint16>(Proxy.Port), Proxy.User, Proxy.Password);
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

QString ErrorText(QNetworkReply& Reply) {
    // An HTTP status of 400 or more is reported before the network error; for example, 404 with
    // reason Not Found gives "The update server answered 404 (Not Found)."
    const int Status = Reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (Status >= 400) {
        const QString Reason =
            Reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("The update server answered %1%2.")
            .arg(Status)
            .arg(Reason.isEmpty() ? QString() : QStringLiteral(" (") + Reason + QLatin1Char(')'));
    }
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

class THttpRequest : public IHttpRequest {
public:
    // Each request has its own access manager, so the proxy set on it applies to this request
    // only.
    THttpRequest(const QUrl& Url, const TUpdateProxy& Proxy, const QByteArray& Referer,
                 qint64 MaxBody, std::function<void(const THttpAnswer&)> Done)
        : FManager(new QNetworkAccessManager), FDone(std::move(Done)) {
        FManager->setProxy(ProxyFor(Proxy, Url));
        QNetworkRequest Request(Url);
        if (!Referer.isEmpty()) Request.setRawHeader("Referer", Referer);
        Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        FReply = FManager->get(Request);
        // The handler's context object is FManager, so deleting the manager drops the connection.
        // MaxBody caps what is read from the reply.
        QObject::connect(FReply, &QNetworkReply::finished, FManager, [this, MaxBody] {
            THttpAnswer Answer;
            Answer.Ok = FReply->error() == QNetworkReply::NoError;
            if (Answer.Ok)
                Answer.Body = FReply->read(MaxBody);
            else
                Answer.Error = ErrorText(*FReply);
            // Done may destroy this request: nothing of it is touched afterwards unless it lives.
            const std::shared_ptr<bool> Alive = FAlive;
            // FDone is moved out before the call, so the callback runs at most once and does not
            // live inside a request it may destroy.
            const auto Callback = std::move(FDone);
            // FInSignal tells the destructor that it is running from inside this handler.
            // Afterwards it is cleared only if the request still exists, which the shared Alive
            // flag shows, because the destructor sets that flag false.
            FInSignal = true;
            Callback(Answer);
            if (*Alive) FInSignal = false;
        });
    }
    ~THttpRequest() override {
        *FAlive = false;
        // Disconnecting first keeps abort from sending finished into the handler again.
        FReply->disconnect();
        FReply->abort();
        // The manager stops its network thread as it goes. Only from inside the reply's own
        // signal must it (and the reply with it) wait for the event loop.
        if (FInSignal)
            FManager->deleteLater();
        else
            delete FManager;
    }

private:
    QNetworkAccessManager* FManager;
    QNetworkReply* FReply = nullptr;
    std::function<void(const THttpAnswer&)> FDone;
    // Shared with the finished handler so that it can tell whether Done destroyed this request.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    bool FInSignal = false;
};

#ifdef KALVINOR_HAVE_KEYCHAIN
// A store that does not answer in this time counts as missing.
constexpr int KeychainWaitMs = 3000;

// Runs a job to its end; false when it failed or did not finish in time.
bool RunJob(QKeychain::Job& Job, bool NotFoundIsOk) {
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    Job.setAutoDelete(false);
    QEventLoop Loop;
    bool Done = false;
    QObject::connect(&Job, &QKeychain::Job::finished, &Loop, [&Done, &Loop] {
        Done = true;
        Loop.quit();
    });
    // The timer also quits the loop, which caps the wait at KeychainWaitMs; Done tells a finish
    // apart from a timeout.
    QTimer::singleShot(KeychainWaitMs, &Loop, &QEventLoop::quit);
    Job.start();
    // A job that finished during start skips the loop entirely.
    if (!Done) Loop.exec();
    if (!Done) return false;
    // NotFoundIsOk lets a read of an absent entry succeed, and ReadSecret then returns its text
    // data.
    return Job.error() == QKeychain::NoError ||
           (NotFoundIsOk && Job.error() == QKeychain::EntryNotFound);
}
#endif

class TAppServices : public IAppServices {
public:
    std::unique_ptr<IHttpRequest> HttpGet(const QUrl& Url, const TUpdateProxy& Proxy,
                                          const QByteArray& Referer, qint64 MaxBody,
                                          std::function<void(const THttpAnswer&)> Done) override {
        return std::make_unique<THttpRequest>(Url, Proxy, Referer, MaxBody, std::move(Done));
    }

    bool Print(QWidget* Parent, const std::function<void(QPagedPaintDevice&)>& Paint) override {
        // Printing is modal: the printer and dialog live on the stack, and Paint runs before
        // returning only when the user accepts.
        QPrinter Printer(QPrinter::HighResolution);
        QPrintDialog Dialog(&Printer, Parent);
        if (Dialog.exec() != QDialog::Accepted) return false;
        Paint(Printer);
        return true;
    }

    std::optional<QString> ReadSecret(const QString& Service, const QString& Key) override {
#ifdef KALVINOR_HAVE_KEYCHAIN
        QKeychain::ReadPasswordJob Job(Service);
        Job.setKey(Key);
        if (RunJob(Job, true)) return Job.textData();
#else
        // Without KALVINOR_HAVE_KEYCHAIN every read gives nullopt and every write false, which the
        // vault treats as having no store.
        Q_UNUSED(Service);
        Q_UNUSED(Key);
#endif
        return std::nullopt;
    }

    bool WriteSecret(const QString& Service, const QString& Key, const QString& Value) override {
#ifdef KALVINOR_HAVE_KEYCHAIN
        QKeychain::WritePasswordJob Job(Service);
        Job.setKey(Key);
        Job.setTextData(Value);
        return RunJob(Job, false);
#else
        Q_UNUSED(Service);
        Q_UNUSED(Key);
        Q_UNUSED(Value);
        return false;
#endif
    }
};

} // namespace

// The entry LoadFrom resolves by AppServicesEntryName. It returns one static service object per
// process, and only to a caller asking for AppServicesVersion.
extern "C" Q_DECL_EXPORT IAppServices* kalvinor_services(int Version) {
    static TAppServices Services;
    return Version == AppServicesVersion ? &Services : nullptr;
}
