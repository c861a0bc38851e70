#pragma once
// The network, printing and credential-store services live in a module of their own
// (kalvinor-services), loaded the first time one of them is needed, so that starting the
// program does not load those libraries.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QUrl;
class QWidget;

struct TUpdateProxy {
    bool BrowserDefault = true; // the system's proxy settings
    bool UseProxy = false;      // else this proxy, or a direct connection
    QString Name;
    int Port = 8080;
    QString User;
    QString Password;
};

struct THttpAnswer {
    bool Ok = false;
    QByteArray Body; // at most the requested number of bytes
    QString Error;   // the reason, for the user, when not Ok
};

// A request under way. Destroying it abandons the request; its callback is not called then.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;
};

class IAppServices {
public:
    virtual ~IAppServices() = default;
    // A GET of Url through the proxy; Done is called once, on this thread, unless the request
    // is destroyed first (Done may destroy it).
    virtual std::unique_ptr<IHttpRequest> HttpGet(const QUrl& Url, const TUpdateProxy& Proxy,
                                                  const QByteArray& Referer, qint64 MaxBody,
                                                  std::function<void(const THttpAnswer&)> Done) = 0;
    // Shows the print dialog over Parent; once accepted, Paint draws the pages on the printer.
    // False when the user cancelled.
    virtual bool Print(QWidget* Parent, const std::function<void(QPagedPaintDevice&)>& Paint) = 0;
    // One entry of the system's credential store. ReadSecret gives nothing when there is no
    // store or it failed; an entry that is not there reads as empty.
    virtual std::optional<QString> ReadSecret(const QString& Service, const QString& Key) = 0;
    virtual bool WriteSecret(const QString& Service, const QString& Key, const QString& Value) = 0;
};

// The module speaks this version of the interface; a module of another build is refused.
inline constexpr int AppServicesVersion = 1;
// The entry the module exports: its services, or null when Version is not its own.
using TAppServicesEntry = IAppServices* (*)(int Version);
inline constexpr const char* AppServicesEntryName = "kalvinor_services";

// The services, the module loaded on the first call; null when it cannot be loaded, with the
// reason in AppServicesError(). The module is looked for beside the program and in the
// installed library folder (lib/kalvinor under the install prefix), nowhere else.
IAppServices* AppServices();
QString AppServicesError();
// A folder looked in before those (programs run from the build tree, such as tests).
void AddAppServicesFolder(const QString& Folder);
// Loads the module from the first of Folders that has it; null with the reason in Error when
// none has it or it does not load.
IAppServices* FindAppServices(const QStringList& Folders, QString& Error);
