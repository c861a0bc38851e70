/*
 * Drives the help system through the real windows, checking that every help topic the application
 * can ask for, and every link between help pages, leads to a page holding its anchor. Reachable
 * topics come from the fixed windows' constants, one unit topic per measurement, and the topics of
 * windows opened by clicking each navigation entry of the main window. Other tests use the shared
 * help window or a fresh THelpForm to check history, search across pages, saving the units
 * reference, link routing between the help window and the desktop's URL handlers, and wrapping of
 * the units page.
 */
#include "AppTestHelper.h"
#include "conversions/CommentForm.h"
#include "conversions/ConversionsForm.h"
#include "conversions/HiddenForm.h"
#include "help/FileViewForm.h"
#include "help/HelpForm.h"
#include "main/MainForm.h"
#include "main/ModuleForm.h"

#include <QDesktopServices>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <set>

namespace {

using HelpTest = AppFixture;

// Every topic a window, a navigation entry or a key can ask for, read from the windows.
std::set<int> ReachableTopics(TGeneralDM& DM, std::vector<int>& Recorded) {
    std::set<int> Topics = {TMainForm::HelpTopic,        TMainForm::NavBarHelpTopic,
                            TConversionsForm::HelpTopic, THiddenForm::HelpTopic,
                            TCommentForm::HelpTopic,     TFileViewerForm::DefaultHelpTopic};
    // Casting each index from 0 to MeasurementCount-1 to the enum assumes the measurements are
    // numbered contiguously from zero.
    for (int I = 0; I < zarn::MeasurementCount; ++I)
        Topics.insert(::Topics::UnitHelp(static_cast<zarn::TZarnMeasurement>(I)));
    TMainForm Main(DM);
    // Choosing every entry of every group: help entries record their topic, the others open
    // their window, whose F1 topic is then read.
    for (TNavGroup G : {TNavGroup::ngTools, TNavGroup::ngSetup, TNavGroup::ngInfo}) {
        QListView* List = Main.GroupList(G);
        for (int R = 0; R < List->model()->rowCount(); ++R) {
            // Emitting clicked reaches the same handler a user's click would, so the entry takes
            // its normal action.
            Q_EMIT List->clicked(List->model()->index(R, 0));
            // Entries that open no TModuleForm give a null cast and add nothing; an entry that
            // leaves the previous module current adds its topic again, which the set ignores.
            if (auto* Module = qobject_cast<TModuleForm*>(Main.ModuleForm(Main.CurrentModule())))
                Topics.insert(Module->HelpTopic());
        }
    }
    // Merged only after the loop, because the clicks above are what fill Recorded.
    Topics.insert(Recorded.begin(), Recorded.end());
    Topics.erase(0); // "no topic of its own": the main window's is used
    return Topics;
}

QString PageText(const QUrl& Url) {
    // The fragment is dropped because loadResource returns the whole page; callers check the
    // anchor against the returned text themselves.
    THelpBrowser Browser;
    return Browser.loadResource(QTextDocument::HtmlResource, Url.adjusted(QUrl::RemoveFragment))
        .toString();
}

} // namespace

TEST_F(HelpTest, EveryReachableTopicOpensAPageWithItsSection) {
    const std::set<int> Topics = ReachableTopics(*DM, HelpTopics);
    // The tools, setup and info windows and the three help entries were all reached.
    for (int T :
         {31800, 31820, 12750, 31850, 31900, 31910, 10800, 12250, 30100, 43900, 10700, 10450, 9000})
        EXPECT_TRUE(Topics.count(T)) << T;
    for (int Topic : Topics) {
        SCOPED_TRACE(Topic);
        const QUrl Url = HelpTopicUrl(Topic);
        ASSERT_FALSE(Url.isEmpty());
        const QString Html = PageText(Url);
        // More than 200 characters, so an empty or near-empty resource fails.
        EXPECT_GT(Html.size(), 200);
        // A topic without a fragment names a whole page, so only topics with one need an anchor
        // check.
        if (!Url.fragment().isEmpty()) {
            EXPECT_TRUE(
                Html.contains(QStringLiteral("name=\"") + Url.fragment() + QStringLiteral("\"")))
                << StdStr(Url.toString());
        }
    }
    // An unknown number gives an empty URL here, unlike ShowHelpTopic, which falls back to the
    // contents.
    EXPECT_TRUE(HelpTopicUrl(12345).isEmpty());
}

TEST_F(HelpTest, EveryLinkBetweenPagesLeadsToAPage) {
    for (const THelpTopic& T : HelpTopicTable()) {
        const QUrl Page = HelpTopicUrl(T.Topic).adjusted(QUrl::RemoveFragment);
        QTextDocument Doc;
        // Parsing the page as a document exposes links as character formats, so every anchor in
        // every block is visited.
        Doc.setHtml(PageText(Page));
        for (QTextBlock B = Doc.begin(); B != Doc.end(); B = B.next())
            for (auto It = B.begin(); !It.atEnd(); ++It) {
                const QString Href = It.fragment().charFormat().anchorHref();
                // Plain text and links within the same page are skipped; only links to another
                // page or another page's section are followed.
                if (Href.isEmpty() || Href.startsWith(QLatin1Char('#'))) continue;
                // Relative links resolve against the page, so "tools.html#awg" found on
                // qrc:/help/index.html becomes qrc:/help/tools.html#awg.
                const QUrl Target = Page.resolved(QUrl(Href));
                SCOPED_TRACE(StdStr(Page.toString() + QStringLiteral(" -> ") + Href));
                const QString Html = PageText(Target);
                EXPECT_FALSE(Html.isEmpty());
                if (!Target.fragment().isEmpty()) {
                    EXPECT_TRUE(Html.contains(QStringLiteral("name=\"") + Target.fragment()));
                }
            }
    }
}

TEST_F(HelpTest, OneWindowOpensAtTheTopicAndGoesBack) {
    // With no handler set, ShowHelpTopic shows the shared THelpForm::Instance, as the checks below
    // expect.
    SetHelpHandler(nullptr);
    ShowHelpTopic(nullptr, 31800);
    THelpForm& Form = THelpForm::Instance();
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.Browser()->source().fragment(), QStringLiteral("awg"));
    EXPECT_TRUE(Form.Browser()->toPlainText().contains(QStringLiteral("American Wire Gauges")));
    ShowHelpTopic(nullptr, ::Topics::UnitHelp(zarn::TZarnMeasurement::ectMass));
    // A second topic reuses the same window rather than opening another.
    EXPECT_EQ(&THelpForm::Instance(), &Form);
    EXPECT_EQ(Form.Browser()->source().fragment(), QStringLiteral("m2"));
    EXPECT_TRUE(
        Form.Browser()->toPlainText().contains(QStringLiteral("1 Pounds = 0.45359237 Kilograms")));
    // One step back returns to the previous topic's page, tools.html.
    Form.Browser()->backward();
    EXPECT_EQ(Form.Browser()->source().adjusted(QUrl::RemoveFragment),
              QUrl(QStringLiteral("qrc:/help/tools.html")));
    ShowHelpTopic(nullptr, 424242); // unknown: the contents, not a dead end
    EXPECT_EQ(Form.Browser()->source(), HelpTopicUrl(::Topics::Contents));
    Form.hide();
}

TEST_F(HelpTest, SearchFindsTextOnThisPageThenOnOthers) {
    THelpForm Form;
    Form.ShowTopic(::Topics::Contents);
    struct TCase {
        const char* Text;
        const char* Page; // where the match is shown
    };
    const TCase Cases[] = {
        {"Contents", "qrc:/help/index.html"},
        {"exponent marker", "qrc:/help/calculator.html"},
        {"per Gallon (U", "kalvinor:units"}, // a part of a unit's name
        {"Rules of thumb", "qrc:/help/sigfigs.html"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        // Each search starts from where the previous one left the cursor, so the cases move
        // forward from the contents through later pages; a match is shown selected.
        ASSERT_TRUE(Form.Search(QString::fromUtf8(C.Text)));
        EXPECT_EQ(Form.Browser()->source().adjusted(QUrl::RemoveFragment),
                  QUrl(QString::fromLatin1(C.Page)));
        EXPECT_EQ(Form.Browser()->textCursor().selectedText().toLower(),
                  QString::fromUtf8(C.Text).toLower());
    }
    // Enter again: the next place on the same page before any other page.
    const int First = Form.Browser()->textCursor().position();
    ASSERT_TRUE(Form.Search(QStringLiteral("significant figures")));
    // A larger position on the same page shows the search advanced within it before trying other
    // pages.
    EXPECT_GT(Form.Browser()->textCursor().position(), First);
    EXPECT_EQ(Form.Browser()->source(), QUrl(QStringLiteral("qrc:/help/sigfigs.html")));
    // No match, and an empty search string, both return false.
    EXPECT_FALSE(Form.Search(QStringLiteral("qqxzv no such words")));
    EXPECT_FALSE(Form.Search(QString()));
}

TEST_F(HelpTest, UnitsReferenceIsSavedAsHtml) {
    const QString FileName = ConfigDir.filePath(QStringLiteral("units.html"));
    // Succeeds here and returns false when the directory does not exist, as checked below.
    ASSERT_TRUE(THelpForm::SaveUnitsReference(FileName));
    QFile File(FileName);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString Saved = QString::fromUtf8(File.readAll());
    EXPECT_TRUE(Saved.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(Saved.contains(QStringLiteral("<td>1 Feet = 0.3048 Metres</td>")));
    EXPECT_TRUE(Saved.contains(QStringLiteral("Kilometers per Liter")));
    EXPECT_FALSE(
        THelpForm::SaveUnitsReference(ConfigDir.filePath(QStringLiteral("no/such/dir/u.html"))));
}

namespace {

// Records what would be handed to the desktop's browser.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL passed to Open, in the order they arrived.
    std::vector<QUrl> Urls;
public Q_SLOTS:
    void Open(const QUrl& Url) { Urls.push_back(Url); }
};

// The middle of the first place Text is shown, made visible, in viewport coordinates.
QPoint PlaceOf(QTextBrowser& Browser, const QString& Text) {
    const QTextCursor Found = Browser.document()->find(Text);
    EXPECT_FALSE(Found.isNull()) << Text.toStdString();
    QTextCursor Middle(Browser.document());
    // The midpoint of the match, e.g. 15 for a selection from 10 to 20, so the click lands inside
    // the link text rather than at its edge.
    Middle.setPosition((Found.selectionStart() + Found.selectionEnd()) / 2);
    Browser.setTextCursor(Middle);
    // Scrolling first keeps the returned point inside the viewport, so the click is delivered to
    // the visible text.
    Browser.ensureCursorVisible();
    return Browser.cursorRect(Middle).center();
}

} // namespace

TEST_F(HelpTest, UnitsLinksOpenInTheHelpWindow) {
    TUrlRecorder Outside;
    // These handlers catch anything the help window would hand to the desktop.
    for (const char* Scheme : {"kalvinor", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(Scheme), &Outside, "Open");
    THelpForm Form;
    Form.show();
    Form.ShowTopic(::Topics::Contents);
    THelpBrowser& Browser = *Form.Browser();
    QTest::mouseClick(Browser.viewport(), Qt::LeftButton, {},
                      PlaceOf(Browser, QStringLiteral("Units of measurement")));
    EXPECT_EQ(Browser.source(), QUrl(QStringLiteral("kalvinor:units")));
    // A measurement's link goes to its section of the same page.
    Browser.verticalScrollBar()->setValue(0);
    QTest::mouseClick(Browser.viewport(), Qt::LeftButton, {},
                      PlaceOf(Browser, QStringLiteral("Distance (Length)")));
    EXPECT_EQ(Browser.source(), QUrl(QStringLiteral("kalvinor:units#m1")));
    EXPECT_GT(Browser.verticalScrollBar()->value(), 0);
    // Neither internal link left the application.
    EXPECT_TRUE(Outside.Urls.empty());
    // Back returns to the contents; a web address still goes to the browser.
    Browser.backward();
    Browser.backward();
    EXPECT_EQ(Browser.source(), HelpTopicUrl(::Topics::Contents));
    // A web address is routed to the desktop's handler, where the recorder catches it.
    Form.FollowLink(QUrl(QStringLiteral("https://example.invalid/")));
    EXPECT_EQ(Outside.Urls, std::vector<QUrl>{QUrl(QStringLiteral("https://example.invalid/"))});
    for (const char* Scheme : {"kalvinor", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(Scheme));
}

TEST_F(HelpTest, UnitsReferenceFitsTheWindowsWidth) {
    THelpForm Form;
    Form.show();
    Form.ShowTopic(::Topics::Units);
    // The window's own size and narrower or wider ones: never a sideways scroll bar.
    for (int Width = 500; Width <= 900; Width += 20) {
        SCOPED_TRACE(Width);
        Form.resize(Width, 600);
        // Processing events lets the resize and relayout finish before the scroll bar is read.
        QApplication::processEvents();
        EXPECT_EQ(Form.Browser()->horizontalScrollBar()->maximum(), 0);
    }
    // The definitions are wrapped where they need it, not the whole table widened.
    Form.resize(500, 600);
    QApplication::processEvents();
    // The document itself fits the viewport, not merely a scroll bar left unshown.
    EXPECT_LE(Form.Browser()->document()->size().width(), Form.Browser()->viewport()->width());
}

#include "HelpTest.moc"
