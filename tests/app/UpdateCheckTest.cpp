#include "services/UpdateCheck.h"
#include "AppTestHelper.h"
#include "KalvinorVersion.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <string>

namespace {

// A one-route HTTP server on 127.0.0.1: answers every request with Status and Body, or keeps
// silent when Silent is set. Remembers the last request's head.
class TTinyServer : public QObject {
public:
    int Status = 200;
    QByteArray Body;
    bool Silent = false;
    QByteArray LastRequest;

    TTinyServer() {
        EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* S = FServer.nextPendingConnection()) {
                S->setParent(this);
                QObject::connect(S, &QTcpSocket::readyRead, this, [this, S] { Serve(S); });
            }
        });
    }
    QString Url(const QString& Path = QStringLiteral("/version.txt")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(Path);
    }

private:
    void Serve(QTcpSocket* S) {
        LastRequest += S->readAll();
        if (!LastRequest.contains("\r\n\r\n") || Silent) return;
        const QByteArray Reason = Status == 200 ? "OK" : Status == 404 ? "Not Found" : "Error";
        S->write("HTTP/1.1 " + QByteArray::number(Status) + ' ' + Reason +
                 "\r\nContent-Type: text/plain\r\nContent-Length: " +
                 QByteArray::number(Body.size()) + "\r\nConnection: close\r\n\r\n" + Body);
        S->disconnectFromHost();
    }
    QTcpServer FServer;
};

TUpdateResult RunCheck(TUpdateCheck& Check, const QString& Url, int TimeoutMs = 5000) {
    Check.SetTimeoutMs(TimeoutMs);
    TUpdateResult Result;
    int Count = 0;
    QEventLoop Loop;
    QObject::connect(&Check, &TUpdateCheck::Finished, &Loop, [&](const TUpdateResult& R) {
        Result = R;
        ++Count;
        Loop.quit();
    });
    QTimer Guard;
    Guard.setSingleShot(true);
    QObject::connect(&Guard, &QTimer::timeout, &Loop, &QEventLoop::quit);
    Guard.start(20000);
    TUpdateProxy Direct;
    Direct.BrowserDefault = false;
    Check.Start(Url, Direct);
    if (Count == 0) Loop.exec();
    EXPECT_EQ(Count, 1);
    return Result;
}

} // namespace

TEST(UpdateCheckTest, VerdictsFromALocalServer) {
    TestApp();
    struct Case {
        const char* Name;
        int Status;
        QByteArray Body;
        TUpdateVerdict Verdict;
        const char* WebVersion;
        const char* Message;
    };
    const Case Cases[] = {
        {"newer", 200, "10.3\r\nSee the news page\r\n", TUpdateVerdict::uvNewer, "10.3",
         "Version 10.3 is available."},
        {"newer by number, not text", 200, "10.10\n", TUpdateVerdict::uvNewer, "10.10",
         "Version 10.10 is available."},
        {"same", 200, QByteArray(ProductVersion) + "\n", TUpdateVerdict::uvLatest, ProductVersion,
         "You have the latest version."},
        {"older", 200, "9.9", TUpdateVerdict::uvLatest, "9.9", "You have the latest version."},
        {"404", 404, "missing", TUpdateVerdict::uvError, "",
         "The update server answered 404 (Not Found)."},
        {"not a version", 200, "<html>hello</html>", TUpdateVerdict::uvError, "",
         "The version file could not be read."},
    };
    for (const Case& C : Cases) {
        TTinyServer Server;
        Server.Status = C.Status;
        Server.Body = C.Body;
        TUpdateCheck Check;
        const TUpdateResult R = RunCheck(Check, Server.Url());
        EXPECT_EQ(R.Verdict, C.Verdict) << C.Name;
        EXPECT_EQ(R.WebVersion, QString::fromLatin1(C.WebVersion)) << C.Name;
        EXPECT_EQ(R.Message, QString::fromLatin1(C.Message)) << C.Name;
        EXPECT_TRUE(Server.LastRequest.startsWith("GET /version.txt HTTP/1.1")) << C.Name;
        EXPECT_TRUE(Server.LastRequest.contains("\r\nReferer: Kalvinor Pro Update\r\n")) << C.Name;
    }
}

namespace {

// The network threads of this process (each network manager runs one), from /proc. Other
// threads come and go with the machine's load (host lookups, thread pools) and are not counted.
int NetworkThreadCount() {
    int Count = 0;
    const QDir Tasks(QStringLiteral("/proc/self/task"));
    for (const QString& Task : Tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile Name(Tasks.filePath(Task + QStringLiteral("/comm")));
        if (Name.open(QIODevice::ReadOnly) && Name.readAll().startsWith("QNetworkAccess")) ++Count;
    }
    return Count;
}

} // namespace

TEST(UpdateCheckTest, AnEndedCheckLeavesNoNetworkThreadBehind) {
    // A network thread still running when the program exits crashes it in the exit handlers.
    TestApp();
    TTinyServer Server;
    Server.Body = QByteArray(ProductVersion) + "\n";
    const int Before = NetworkThreadCount();
    for (bool Silent : {false, true}) {
        Server.Silent = Silent;
        TUpdateCheck Check;
        const TUpdateResult R = RunCheck(Check, Server.Url(), Silent ? 300 : 5000);
        EXPECT_EQ(R.Verdict, Silent ? TUpdateVerdict::uvError : TUpdateVerdict::uvLatest);
        // An answered check keeps its request, and so its thread, until it ends: the count
        // sees it. A timed-out one has ended its request already.
        if (!Silent) {
            EXPECT_EQ(NetworkThreadCount(), Before + 1);
        }
    }
    // The thread may take a moment to leave once stopped; events are not processed meanwhile,
    // which would let a manager that was only scheduled for deletion go too.
    for (int I = 0; I < 300 && NetworkThreadCount() != Before; ++I)
        QThread::msleep(10);
    EXPECT_EQ(NetworkThreadCount(), Before);
}

TEST(UpdateCheckTest, UnreachablePortTimeoutAndBadAddresses) {
    TestApp();
    TUpdateCheck Check;
    {
        // A port that was just free: nothing listens there.
        QTcpServer Probe;
        ASSERT_TRUE(Probe.listen(QHostAddress::LocalHost, 0));
        const quint16 Port = Probe.serverPort();
        Probe.close();
        const TUpdateResult R =
            RunCheck(Check, QStringLiteral("http://127.0.0.1:%1/version.txt").arg(Port));
        EXPECT_EQ(R.Verdict, TUpdateVerdict::uvError);
        EXPECT_EQ(R.Message,
                  QStringLiteral("Could not connect to the update server (connection refused)."));
    }
    {
        TTinyServer Server;
        Server.Silent = true;
        const TUpdateResult R = RunCheck(Check, Server.Url(), 300);
        EXPECT_EQ(R.Verdict, TUpdateVerdict::uvError);
        EXPECT_EQ(R.Message, QStringLiteral("The update server did not answer within 1 second."));
        EXPECT_FALSE(Check.Busy());
    }
    struct Case {
        const char* Url;
        TUpdateVerdict Verdict;
    };
    for (const Case& C :
         {Case{"", TUpdateVerdict::uvNoAddress}, Case{"   ", TUpdateVerdict::uvNoAddress},
          Case{"file:///etc/passwd", TUpdateVerdict::uvError},
          Case{"ftp://127.0.0.1/v.txt", TUpdateVerdict::uvError}}) {
        const TUpdateResult R = RunCheck(Check, QString::fromLatin1(C.Url));
        EXPECT_EQ(R.Verdict, C.Verdict) << C.Url;
        EXPECT_TRUE(R.WebVersion.isEmpty());
    }
}

TEST(UpdateCheckTest, VersionTextsAndTheWeeklySchedule) {
    struct Order {
        const char *A, *B;
        int Result;
    };
    for (const Order& O :
         {Order{"10.3", "10.2", 1}, Order{"10.2", "10.2", 0}, Order{"10.2.0", "10.2", 0},
          Order{"9.99", "10.2", -1}, Order{"10.10", "10.9", 1}, Order{"10.x", "10.2", 2},
          Order{"", "10.2", 2}, Order{"-1", "10.2", 2}})
        EXPECT_EQ(CompareVersions(QString::fromLatin1(O.A), QString::fromLatin1(O.B)), O.Result)
            << O.A << " vs " << O.B;
    EXPECT_EQ(ParseVersionFile("\xEF\xBB\xBF 10.4 \r\nnotes"), QStringLiteral("10.4"));
    EXPECT_EQ(ParseVersionFile("version 10.4"), QString());
    EXPECT_EQ(ParseVersionFile(QByteArray(100000, '1')), QString());

    struct Due {
        bool Enabled;
        double Last, Today;
        bool Result;
    };
    for (const Due& D :
         {Due{false, 0, 46000, false}, Due{true, 0, 46000, true}, Due{true, 45994, 46000, false},
          Due{true, 45993, 46000, true}, Due{true, 46010, 46000, true}})
        EXPECT_EQ(UpdateCheckDue(D.Enabled, D.Last, D.Today), D.Result)
            << D.Enabled << ' ' << D.Last << ' ' << D.Today;
}

// The check at start-up: when due, Last Update is recorded once the server answered and a newer
// version is told; a failed answer leaves Last Update for the next start; not due, no request.
using WeeklyUpdateCheck = AppFixture;

TEST_F(WeeklyUpdateCheck, RecordsTheAnswerAndTellsANewerVersion) {
    struct Case {
        double DaysSince;
        int Status;
        QByteArray Body;
        bool Recorded;
        const char* Told; // empty: nothing told
    };
    const double Today = TodaySerial();
    for (const Case& C : {Case{8, 200, "10.3\n", true, "Version 10.3 is available."},
                          Case{8, 200, "10.2\n", true, ""}, Case{8, 404, "", false, ""},
                          Case{1, 200, "10.3\n", false, ""}}) {
        SCOPED_TRACE(C.Body.toStdString() + " after " + std::to_string(C.DaysSince) + " days");
        TTinyServer Server;
        Server.Status = C.Status;
        Server.Body = C.Body;
        zarn::TZarnPrefValues& P = DM->Prefs();
        P.UpdateCheck = true;
        P.UpdateURL = Server.Url().toStdString();
        P.BrowserDefault = false;
        P.UseProxy = false;
        P.LastUpdate = Today - C.DaysSince;
        QObject Owner;
        QStringList Told;
        RunWeeklyUpdateCheck(&Owner, DM->Preferences,
                             [&Told](const QString& Message) { Told << Message; });
        // The check deletes itself once it has finished.
        EXPECT_TRUE(QTest::qWaitFor([&Owner] { return Owner.children().isEmpty(); }, 10000));
        EXPECT_EQ(P.LastUpdate, C.Recorded ? Today : Today - C.DaysSince);
        EXPECT_EQ(Told.join(QString()), QString::fromLatin1(C.Told));
        EXPECT_EQ(Server.LastRequest.isEmpty(), C.DaysSince < 7);
    }
}
