#include "services/Services.h"
#include "AppTestHelper.h"
#include "services/KeychainVault.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

TEST(ServicesTest, TheModuleLoadsFromItsFolderAndOnlyFromThere) {
    TestApp();
    QString Error;
    IAppServices* Built = FindAppServices({QStringLiteral(KALVINOR_SERVICES_DIR)}, Error);
    ASSERT_NE(Built, nullptr) << Error.toStdString();
    EXPECT_TRUE(Error.isEmpty());
    // The program's own lookup finds the same module (the test folder is one it looks in).
    EXPECT_EQ(AppServices(), Built);

    QTemporaryDir Empty;
    ASSERT_TRUE(Empty.isValid());
    EXPECT_EQ(FindAppServices({Empty.path()}, Error), nullptr);
    EXPECT_TRUE(Error.contains(QStringLiteral("could not be loaded"))) << Error.toStdString();
    EXPECT_TRUE(Error.contains(Empty.path())) << Error.toStdString();

    // A file of that name that is no module is reported, not trusted; a later folder that has
    // the module still serves.
    QTemporaryDir Broken;
    ASSERT_TRUE(Broken.isValid());
    const QString FakeName =
        Broken.filePath(QFileInfo(QStringLiteral(KALVINOR_SERVICES_FILE)).fileName());
    QFile F(FakeName);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("not a shared object");
    F.close();
    EXPECT_EQ(FindAppServices({Broken.path()}, Error), nullptr);
    EXPECT_FALSE(Error.contains(QStringLiteral("it is not in"))) << Error.toStdString();
    EXPECT_EQ(FindAppServices({Broken.path(), QStringLiteral(KALVINOR_SERVICES_DIR)}, Error),
              Built);
}

TEST(ServicesTest, WithoutACredentialStoreThePasswordStaysInTheSession) {
    TestApp();
    IAppServices* Services = AppServices();
    ASSERT_NE(Services, nullptr) << AppServicesError().toStdString();
    const std::optional<QString> Stored =
        Services->ReadSecret(QStringLiteral("Kalvinor Pro"), QStringLiteral("Proxy Password"));
    zarn::TZarnKeychainVault Vault;
    // The vault is persistent exactly when the store answers.
    EXPECT_EQ(Vault.Persistent(), Stored.has_value());
    if (Stored) GTEST_SKIP() << "a credential store answers here; not writing to it";
    EXPECT_TRUE(Vault.Store("s3cret"));
    EXPECT_EQ(Vault.Load(), "s3cret");
    zarn::TZarnKeychainVault Other;
    EXPECT_EQ(Other.Load(), "") << "a session's password is its own";
}

TEST(ServicesTest, PrintingShowsTheDialogAndDrawsNothingWhenCancelled) {
    TestApp();
    IAppServices* Services = AppServices();
    ASSERT_NE(Services, nullptr) << AppServicesError().toStdString();
    QWidget Parent;
    bool Shown = false;
    // Cancel the dialog once it is up.
    QTimer::singleShot(0, [&Shown] {
        if (auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            Shown = true;
            Dialog->reject();
        }
    });
    bool Painted = false;
    EXPECT_FALSE(Services->Print(&Parent, [&Painted](QPagedPaintDevice&) { Painted = true; }));
    EXPECT_TRUE(Shown);
    EXPECT_FALSE(Painted);
}
