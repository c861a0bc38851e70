/*
 * Finds and loads the services module once per run. AppServices tries the folders added by
 * AddAppServicesFolder, then the program's folder, then the library folder relative to it, and
 * caches the result and the error text in one static state. Later calls return the cached pointer,
 * even a null one, without retrying.
 */
#include "services/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#ifndef KALVINOR_SERVICES_FROM_BIN
#define KALVINOR_SERVICES_FROM_BIN "../lib/kalvinor"
#endif
#ifndef KALVINOR_SERVICES_FILE
#define KALVINOR_SERVICES_FILE "kalvinor-services.so"
#endif

namespace {

struct TServicesState {
    QStringList Folders;
    IAppServices* Services = nullptr;
    bool Tried = false;
    QString Error;
};

TServicesState& State() {
    static TServicesState S;
    return S;
}

IAppServices* LoadFrom(const QString& File, QString& Error) {
    QLibrary Lib(File);
    // The services keep objects alive until the program ends.
    Lib.setLoadHints(QLibrary::PreventUnloadHint);
    if (!Lib.load()) {
        Error = Lib.errorString();
        return nullptr;
    }
    // A module without the entry, or one that refuses AppServicesVersion, gives null and the
    // version message.
    const auto Entry = reinterpret_cast<TAppServicesEntry>(Lib.resolve(AppServicesEntryName));
    IAppServices* Services = Entry ? Entry(AppServicesVersion) : nullptr;
    if (!Services) Error = Lib.fileName() + QStringLiteral(" belongs to another version");
    return Services;
}

} // namespace

void AddAppServicesFolder(const QString& Folder) {
    State().Folders << Folder;
}

IAppServices* FindAppServices(const QStringList& Folders, QString& Error) {
    Error.clear();
    for (const QString& Folder : Folders) {
        const QString File = QDir(Folder).filePath(QStringLiteral(KALVINOR_SERVICES_FILE));
        if (!QFileInfo::exists(File)) continue;
        QString Failure;
        if (IAppServices* Services = LoadFrom(File, Failure)) return Services;
        if (Error.isEmpty()) Error = Failure; // the first module found says what is wrong
    }
    // Still empty only when no folder had the file; with two folders this gives "it is not in A or
    // B".
    if (Error.isEmpty())
        Error = QStringLiteral("it is not in ") + Folders.join(QStringLiteral(" or "));
    Error = QStringLiteral("The program's services module (%1) could not be loaded: %2.")
                .arg(QStringLiteral(KALVINOR_SERVICES_FILE), Error);
    return nullptr;
}

IAppServices* AppServices() {
    TServicesState& S = State();
    if (S.Tried) return S.Services;
    // Tried is set before the search, so folders added after the first call are never looked in.
    S.Tried = true;
    const QString Own = QCoreApplication::applicationDirPath();
    S.Services = FindAppServices(
        S.Folders + QStringList{Own, QDir::cleanPath(Own + QLatin1Char('/') +
                                                     QStringLiteral(KALVINOR_SERVICES_FROM_BIN))},
        S.Error);
    return S.Services;
}

QString AppServicesError() {
    return State().Error;
}
