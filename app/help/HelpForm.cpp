/*
 * Runs the single help window and the content behind it. A topic number goes through HelpTopicUrl,
 * first to TopicPages and then to the measurements' unit help, and becomes a URL of a resource
 * page under qrc:/help or of the generated units reference. ShowUrl loads that URL into
 * THelpBrowser, whose loadResource builds the reference on demand through UnitsReferenceDocument.
 * Custom units given to SetHelpCustomUnits wait until the reference converter is next asked for,
 * and the cached document is remade when the converter's units version changes.
 */
#include "help/HelpForm.h"

#include "conversion/UnitConversion.h"
#include "conversion/UnitsReference.h"
#include "help/HelpTopics.h"
#include "main/GeneralDM.h"
#include "main/KeyTable.h"
#include "main/MessageDialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cstdint>
#include <optional>

// The pages live in the app library; a static library's resources must be pulled in by name.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace {

// HelpTopicUrl takes the first entry that matches. Topics::MainWindow has the same number as
// Conversions, so it also lands on conversions.html, and FileViewer and WhatsNew both open the
// whatsnew section of info.html.
constexpr THelpTopic TopicPages[] = {
    {Topics::Contents, "index.html", ""},
    {Topics::Conversions, "conversions.html", ""},
    {Topics::NavigationBar, "navigation.html", ""},
    {Topics::HiddenUnits, "conversions.html", "hiding"},
    {Topics::Comments, "conversions.html", "log"},
    {Topics::Units, "units", ""},
    {Topics::SignificantFigures, "sigfigs.html", ""},
    {Topics::Info, "info.html", ""},
    {Topics::FileViewer, "info.html", "whatsnew"},
    {Topics::WhatsNew, "info.html", "whatsnew"},
    {Topics::WireGauges, "tools.html", "awg"},
    {Topics::PaperSizes, "tools.html", "paper"},
    {Topics::MetricPrefixes, "tools.html", "prefixes"},
    {Topics::CircleCalculator, "tools.html", "circle"},
    {Topics::SphereCalculator, "tools.html", "sphere"},
    {Topics::SolarSystem, "tools.html", "solar"},
    {Topics::PrefUserInterface, "setup.html", "ui"},
    {Topics::PrefPrinting, "setup.html", "printing"},
    {Topics::PrefUpdates, "setup.html", "updates"},
    {Topics::CustomUnits, "setup.html", "custom"},
};

// Every page of our own, in the order the search visits them.
constexpr std::array<const char*, 9> Pages = {
    "index.html",      "conversions.html", "calculator.html",
    "navigation.html", "tools.html",       "setup.html",
    "sigfigs.html",    "info.html",        "units"};

// The scheme of the generated units reference, which loadResource and IsHelpPage use to tell it
// apart from resource pages.
const QString UnitsScheme = QStringLiteral("kalvinor");

// Example: ("tools.html", "awg") gives qrc:/help/tools.html#awg, and ("units", "") gives the
// reference scheme with path units and no fragment. A null or empty Anchor adds no fragment.
QUrl PageUrl(const char* Page, const char* Anchor = "") {
    QUrl Url;
    if (qstrcmp(Page, "units") == 0) {
        Url.setScheme(UnitsScheme);
        Url.setPath(QStringLiteral("units"));
    } else {
        Url = QUrl(QStringLiteral("qrc:/help/") + QString::fromLatin1(Page));
    }
    if (Anchor && *Anchor) Url.setFragment(QString::fromLatin1(Anchor));
    return Url;
}

} // namespace

std::span<const THelpTopic> HelpTopicTable() {
    return TopicPages;
}

QUrl HelpTopicUrl(int Topic) {
    for (const THelpTopic& T : TopicPages)
        if (T.Topic == Topic) return PageUrl(T.Page, T.Anchor);
    // The conversions window's unit help: the measurement's section of the reference.
    for (int I = 0; I < zarn::MeasurementCount; ++I) {
        const auto M = static_cast<zarn::TZarnMeasurement>(I);
        // Measurements without unit help have topic 0, so 0 is excluded; without the check a
        // request for topic 0 would open such a measurement's section.
        if (Topic != 0 && Topics::UnitHelp(M) == Topic)
            return PageUrl("units", zarn::UnitsReferenceAnchor(M).c_str());
    }
    // An unknown number gives an empty URL, and ShowTopic then falls back to Contents.
    return {};
}

namespace {

// The user's own units as last told, until the reference is next made.
std::optional<zarn::TZarnCustomUnits>& PendingCustomUnits() {
    static std::optional<zarn::TZarnCustomUnits> Units;
    return Units;
}

// Names in both Englishes do not depend on the user's language: one engine serves all. It
// carries the user's own units, and the document is made again when they change. Made when
// the reference is first shown, not while the program starts.
zarn::TZarnUnitConversion& ReferenceConverter() {
    static zarn::TZarnUnitConversion Converter;
    // Applied and cleared on the first call after SetHelpCustomUnits, so each set of units reaches
    // the converter once, and only when the reference is next needed.
    if (std::optional<zarn::TZarnCustomUnits>& Pending = PendingCustomUnits()) {
        Converter.SetCustomUnits(*Pending);
        Pending.reset();
    }
    return Converter;
}

} // namespace

void SetHelpCustomUnits(const zarn::TZarnCustomUnits& Units) {
    PendingCustomUnits() = Units;
}

QString UnitsReferenceDocument() {
    static QString Document;
    // The converter's units version the cached Document was made from; it starts at the all-ones
    // value so the first call normally builds the text.
    static std::uint64_t Version = ~std::uint64_t{0};
    const zarn::TZarnUnitConversion& Converter = ReferenceConverter();
    // The document is rebuilt only when the converter reports a version other than the cached one;
    // repeated opens, searches and saves reuse the text.
    if (Version != Converter.GetUnitsVersion()) {
        Document = QStr(zarn::UnitsReferenceHtml(zarn::BuildUnitsReference(Converter)));
        Version = Converter.GetUnitsVersion();
    }
    return Document;
}

bool IsHelpPage(const QUrl& Url) {
    // Any qrc URL counts, not only those under /help, and so does any URL in the reference scheme,
    // whatever its path or fragment.
    return Url.scheme() == UnitsScheme || Url.scheme() == QStringLiteral("qrc");
}

QVariant THelpBrowser::loadResource(int Type, const QUrl& Name) {
    // Matched by scheme and path only, so links to a section of the reference load the same
    // document. Every other name goes to QTextBrowser.
    if (Name.scheme() == UnitsScheme && Name.path() == QStringLiteral("units"))
        return UnitsReferenceDocument();
    return QTextBrowser::loadResource(Type, Name);
}

THelpForm::THelpForm(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    // Registers the help resources before any page is requested from them.
    InitHelpResources();
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Kalvinor Pro Help"));
    createActions();
    createWidgets();
    createConnections();
    resize(760, 600);
}

THelpForm& THelpForm::Instance() {
    // Never destroyed before the application: the window is top level and owned by no one.
    static THelpForm* Form = new THelpForm;
    return *Form;
}

void THelpForm::createActions() {}

void THelpForm::createWidgets() {
    auto* Column = new QVBoxLayout(this);
    auto* Bar = new QHBoxLayout;
    // A button's key is its shortcut; the hint names it as the shortcut reads.
    auto MakeButton = [this, Bar](QToolButton*& Btn, const QString& Text, const QString& Name,
                                  const QString& Hint, const QKeySequence& Key = {}) {
        Btn = new QToolButton(this);
        Btn->setText(Text);
        Btn->setObjectName(Name);
        Btn->setAccessibleName(Text);
        Btn->setShortcut(Key);
        Btn->setToolTip(QString(Hint).replace(QLatin1StringView(KeyMark),
                                              Key.toString(QKeySequence::PortableText)));
        Bar->addWidget(Btn);
    };
    MakeButton(FBackBtn, QStringLiteral("Back"), QStringLiteral("BackBtn"),
               QStringLiteral("<b>Back</b> to the page before.<br>Shortcut: [{key}]"),
               QKeySequence(Qt::ALT | Qt::Key_Left));
    MakeButton(FForwardBtn, QStringLiteral("Forward"), QStringLiteral("ForwardBtn"),
               QStringLiteral("<b>Forward</b> again.<br>Shortcut: [{key}]"),
               QKeySequence(Qt::ALT | Qt::Key_Right));
    MakeButton(FHomeBtn, QStringLiteral("Contents"), QStringLiteral("HomeBtn"),
               QStringLiteral("The <b>contents</b> of the help."));
    MakeButton(FSaveBtn, QStringLiteral("Save Units..."), QStringLiteral("SaveBtn"),
               QStringLiteral("Saves the <b>units reference</b> as an HTML file."));
    Bar->addStretch(1);
    FSearchEdit = new QLineEdit(this);
    FSearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    FSearchEdit->setAccessibleName(QStringLiteral("Search"));
    FSearchEdit->setPlaceholderText(QStringLiteral("Search the help"));
    FSearchEdit->setToolTip(QStringLiteral(
        "Type a word or part of a unit's name and press <b>Enter</b>; Enter again finds the "
        "next place."));
    FSearchEdit->setClearButtonEnabled(true);
    Bar->addWidget(FSearchEdit);
    // Enter in the search field finds (returnPressed); the button has no key of its own.
    MakeButton(FSearchBtn, QStringLiteral("Find"), QStringLiteral("FindBtn"),
               QStringLiteral("<b>Find</b> the text.<br>Shortcut: [Enter]"));
    // Both buttons start disabled; backwardAvailable and forwardAvailable enable them once the
    // browser has history to move through.
    FBackBtn->setEnabled(false);
    FForwardBtn->setEnabled(false);
    Column->addLayout(Bar);

    FBrowser = new THelpBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setAccessibleName(QStringLiteral("Help Page"));
    // Links are followed here (FollowLink): pages of the help in this window, the rest in the
    // desktop's browser.
    FBrowser->setOpenLinks(false);
    Column->addWidget(FBrowser, 1);
}

void THelpForm::createConnections() {
    connect(FBackBtn, &QToolButton::clicked, FBrowser, &QTextBrowser::backward);
    connect(FForwardBtn, &QToolButton::clicked, FBrowser, &QTextBrowser::forward);
    connect(FHomeBtn, &QToolButton::clicked, this, [this] { ShowTopic(Topics::Contents); });
    connect(FSaveBtn, &QToolButton::clicked, this, [this] { SaveUnits(); });
    connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpForm::FollowLink);
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBackBtn, &QToolButton::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, FForwardBtn, &QToolButton::setEnabled);
    // An empty field does nothing. A miss shows a message with the query HTML-escaped, so markup
    // typed into it appears as text.
    auto Find = [this] {
        if (!FSearchEdit->text().isEmpty() && !Search(FSearchEdit->text()))
            ShowInformation(this, QStringLiteral("Search"),
                            QStringLiteral("Not found: <b>") + FSearchEdit->text().toHtmlEscaped() +
                                QStringLiteral("</b>"));
    };
    connect(FSearchEdit, &QLineEdit::returnPressed, this, Find);
    connect(FSearchBtn, &QToolButton::clicked, this, Find);
}

void THelpForm::ShowTopic(int Topic) {
    QUrl Url = HelpTopicUrl(Topic);
    // Contents is in TopicPages, so the fallback always gives a page and the browser is never left
    // without a source.
    if (Url.isEmpty()) Url = HelpTopicUrl(Topics::Contents);
    ShowUrl(Url);
}

void THelpForm::FollowLink(const QUrl& Link) {
    // Relative links resolve against the shown page: tools.html#awg clicked on
    // qrc:/help/index.html becomes qrc:/help/tools.html#awg, which IsHelpPage keeps in this
    // window.
    const QUrl Url = FBrowser->source().resolved(Link);
    if (IsHelpPage(Url))
        ShowUrl(Url);
    else
        QDesktopServices::openUrl(Url);
}

void THelpForm::ShowUrl(const QUrl& Url) {
    FBrowser->setSource(Url);
    // After setSource loads the page, a non-empty fragment names the section to scroll to.
    if (!Url.fragment().isEmpty()) FBrowser->scrollToAnchor(Url.fragment());
}

bool THelpForm::Search(const QString& Text) {
    if (Text.isEmpty()) return false;
    // QTextBrowser::find searches forward from the cursor, so pressing Enter again moves on to the
    // next match on the same page.
    if (FBrowser->find(Text)) return true;
    // Not further on this page: the next page that has it, else this page from the top.
    const QUrl Current = FBrowser->source().adjusted(QUrl::RemoveFragment);
    std::size_t Start = 0;
    // Start becomes the index after the shown page; a page not in Pages leaves it 0. Example: on
    // tools.html (index 4) the visit order is setup, sigfigs, info, units, index, conversions,
    // calculator, navigation, and tools itself is skipped.
    for (std::size_t I = 0; I < Pages.size(); ++I)
        if (PageUrl(Pages[I]) == Current) Start = I + 1;
    for (std::size_t N = 0; N < Pages.size(); ++N) {
        const QUrl Url = PageUrl(Pages[(Start + N) % Pages.size()]);
        if (Url == Current) continue;
        // Each page is read through loadResource, so the generated reference is searched too.
        // Pages are compared as plain text, so tag and attribute text cannot match.
        QTextDocument Doc;
        Doc.setHtml(FBrowser->loadResource(QTextDocument::HtmlResource, Url).toString());
        if (!Doc.toPlainText().contains(Text, Qt::CaseInsensitive)) continue;
        ShowUrl(Url);
        // Stops at the first page that has the text; when none does, the shown page stays.
        break;
    }
    // Both after a switch and when no other page matched, the search restarts at the top of the
    // page now shown, which wraps round on the current page.
    QTextCursor Top = FBrowser->textCursor();
    Top.movePosition(QTextCursor::Start);
    FBrowser->setTextCursor(Top);
    return FBrowser->find(Text);
}

bool THelpForm::SaveUnitsReference(const QString& FileName) {
    QFile File(FileName);
    // Truncate replaces any earlier contents; a failed open returns false before the document is
    // built.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray Bytes = UnitsReferenceDocument().toUtf8();
    // True only when every UTF-8 byte was written and the flush succeeded.
    return File.write(Bytes) == Bytes.size() && File.flush();
}

void THelpForm::SaveUnits() {
    const QString FileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save Units Reference"), QStringLiteral("units.html"),
        QStringLiteral("HTML files (*.html *.htm);;All files (*)"));
    // An empty name means the dialog was cancelled, so nothing is written and no warning is shown.
    if (FileName.isEmpty()) return;
    if (!SaveUnitsReference(FileName))
        ShowWarning(this, QStringLiteral("Warning"),
                    QStringLiteral("The units reference could not be written to:<br>") +
                        FileName.toHtmlEscaped());
}
