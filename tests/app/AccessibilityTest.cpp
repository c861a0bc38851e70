// What a screen reader finds: the accessibility tree of the real windows (names and roles of
// the controls, labels read as they show, each module window named by its caption) and the
// events that announce a new result.
#include "AppTestHelper.h"

#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <utility>
#include <vector>

using namespace zarn;

namespace {

struct TAnnounced {
    QAccessible::Event Type;
    QObject* Object;
    QString Text; // the new text of a text event
};

std::vector<TAnnounced>* Announced = nullptr;

void Record(QAccessibleEvent* Event) {
    if (!Announced) return;
    QString Text;
    if (Event->type() == QAccessible::TextInserted)
        Text = static_cast<QAccessibleTextInsertEvent*>(Event)->textInserted();
    else if (Event->type() == QAccessible::TextUpdated)
        Text = static_cast<QAccessibleTextUpdateEvent*>(Event)->textInserted();
    Announced->push_back({Event->type(), Event->object(), Text});
}

// Accessibility switched on as a running screen reader switches it on; what the windows
// announce is recorded instead of being sent to the system.
class TScreenReader {
public:
    TScreenReader() {
        FOld = QAccessible::installUpdateHandler(Record);
        Announced = &Events;
        Platform()->setActive(true);
    }
    ~TScreenReader() {
        Platform()->setActive(false);
        Announced = nullptr;
        QAccessible::installUpdateHandler(FOld);
    }
    TScreenReader(const TScreenReader&) = delete;
    TScreenReader& operator=(const TScreenReader&) = delete;

    std::vector<TAnnounced> Events;

private:
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QAccessible::UpdateHandler FOld = nullptr;
};

bool Interactive(QAccessible::Role Role) {
    switch (Role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Every visible node below Root; the cells of tables and lists are theirs, not walked.
void Walk(QAccessibleInterface* Node, const std::function<void(QAccessibleInterface&)>& Visit) {
    if (!Node || Node->state().invisible) return;
    Visit(*Node);
    const QAccessible::Role Role = Node->role();
    if (Role == QAccessible::Table || Role == QAccessible::List || Role == QAccessible::PopupMenu ||
        Role == QAccessible::ComboBox)
        return;
    for (int C = 0; C < Node->childCount(); ++C)
        Walk(Node->child(C), Visit);
}

QString Describe(QAccessibleInterface& Node) {
    QObject* Object = Node.object();
    return QString::number(Node.role()) + QStringLiteral(" ") +
           (Object ? QString::fromLatin1(Object->metaObject()->className()) + QStringLiteral(" '") +
                         Object->objectName() + QStringLiteral("'")
                   : QString());
}

// Whether a field is named by itself or by its label, not only by a group box around it.
bool NamedByItself(const QWidget& Field, const QWidget& Window) {
    if (!Field.accessibleName().isEmpty()) return true;
    for (const QLabel* Label : Window.findChildren<QLabel*>())
        if (Label->buddy() == &Field) return true;
    return false;
}

// The controls of Window without a name, and the labels whose name is not what they show.
std::vector<QString> NamingFaults(QWidget& Window) {
    std::vector<QString> Faults;
    Walk(QAccessible::queryAccessibleInterface(&Window), [&](QAccessibleInterface& Node) {
        const QString Name = Node.text(QAccessible::Name);
        if (Interactive(Node.role()) && Name.trimmed().isEmpty())
            Faults.push_back(QStringLiteral("no name: ") + Describe(Node));
        // Fields show no caption of their own: Qt would fall back to a group's title.
        const auto* Field = qobject_cast<QWidget*>(Node.object());
        if (Field &&
            (Node.role() == QAccessible::EditableText || Node.role() == QAccessible::SpinBox ||
             Node.role() == QAccessible::Table) &&
            !NamedByItself(*Field, Window))
            Faults.push_back(QStringLiteral("named by nothing of its own: ") + Describe(Node));
        if (auto* Label = qobject_cast<QLabel*>(Node.object()))
            if (Label->textFormat() == Qt::PlainText && !Label->text().isEmpty() &&
                Name != Label->text())
                Faults.push_back(QStringLiteral("label read as '") + Name +
                                 QStringLiteral("' shows '") + Label->text() + QStringLiteral("'"));
    });
    return Faults;
}

class AccessibilityTest : public MainWindowFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        StartMain();
    }
    TConversionsForm& Conv() const { return *Main->Conversions(); }
};

} // namespace

TEST_F(AccessibilityTest, ConversionsWindowNamesItsControlsAndReadsItsCaptionsAsShown) {
    Conv().LoadUnits(TZarnMeasurement::ectDistance);
    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(&Conv());
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->text(QAccessible::Name), QStringLiteral("Conversions"));
    const std::vector<QString> Faults = NamingFaults(Conv());
    for (const QString& F : Faults)
        ADD_FAILURE() << F.toStdString();
    // The controls a user works with, by role and name.
    const struct {
        QWidget* Control;
        QAccessible::Role Role;
        const char* Name;
    } Controls[] = {
        {Conv().Ui.FromValue, QAccessible::EditableText, "From Value"},
        {Conv().Ui.ToValue, QAccessible::EditableText, "To Value"},
        {Conv().Ui.DecimalPlacesSE, QAccessible::SpinBox, "Decimals"},
        {Conv().From().Grid, QAccessible::Table, "From Units"},
        {Conv().To().Grid, QAccessible::Table, "To Units"},
        {Conv().From().Title, QAccessible::StaticText, "From Distance (Length):"},
        {Conv().To().Title, QAccessible::StaticText, "To Distance (Length):"},
    };
    for (const auto& C : Controls) {
        QAccessibleInterface* Node = QAccessible::queryAccessibleInterface(C.Control);
        ASSERT_NE(Node, nullptr) << C.Name;
        EXPECT_EQ(Node->role(), C.Role) << C.Name;
        EXPECT_EQ(Node->text(QAccessible::Name), QString::fromUtf8(C.Name));
    }
    // Another measurement: the captions are read as they now show.
    Conv().LoadUnits(TZarnMeasurement::ectMass);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Conv().From().Title)->text(QAccessible::Name),
              QStringLiteral("From Mass:"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Conv().Ui.NoUnitsLbl)->text(QAccessible::Name),
              Conv().Ui.NoUnitsLbl->text());
}

TEST_F(AccessibilityTest, EveryModuleWindowIsNamedByItsCaptionAndNamesItsControls) {
    const std::pair<TAppModule, const char*> Modules[] = {
        {TAppModule::modAWG, "American Wire Gauges"},
        {TAppModule::modPrefix, "Metric Prefixes"},
        {TAppModule::modPaperSizes, "Paper Sizes"},
        {TAppModule::modCircleCalc, "Circle Calculator"},
        {TAppModule::modSphereCalc, "Sphere Calculator"},
        {TAppModule::modSolar, "Solar System Measurements"},
        {TAppModule::modPrefUI, "User Interface"},
        {TAppModule::modPrefPrinting, "Customize Printing"},
        {TAppModule::modPrefUpdates, "Customize Updates"},
        {TAppModule::modSplash, "Information"},
        {TAppModule::modFileView, "File Viewer"},
    };
    for (const auto& [Module, Caption] : Modules) {
        SCOPED_TRACE(Caption);
        Main->DisplayForm(Module);
        QWidget* Form = Main->ModuleForm(Module);
        ASSERT_NE(Form, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Form)->text(QAccessible::Name),
                  QString::fromLatin1(Caption));
        for (const QString& F : NamingFaults(*Form))
            ADD_FAILURE() << F.toStdString();
    }
}

TEST_F(AccessibilityTest, EachNewResultAndEachReasonForNoneIsAnnounced) {
    Conv().LoadUnits(TZarnMeasurement::ectDistance);
    TScreenReader Reader;
    ASSERT_TRUE(QAccessible::isActive());
    QLineEdit* To = Conv().Ui.ToValue;
    const auto AnnouncedOnTo = [&Reader, To](QAccessible::Event Type) {
        std::vector<QString> Texts;
        for (const TAnnounced& A : Reader.Events)
            if (A.Object == To && A.Type == Type) Texts.push_back(A.Text);
        return Texts;
    };
    Conv().Ui.FromValue->setFocus();
    Conv().Ui.FromValue->selectAll();
    QTest::keyClicks(Conv().Ui.FromValue, QStringLiteral("25"));
    // Each result as it comes, as the new text of the To field.
    std::vector<QString> Results = AnnouncedOnTo(QAccessible::TextUpdated);
    ASSERT_FALSE(Results.empty());
    EXPECT_EQ(Results.back(), To->text());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(To)->text(QAccessible::Value), To->text());
    // No value: the field empties and its description tells why.
    Reader.Events.clear();
    QTest::keyClicks(Conv().Ui.FromValue, QStringLiteral("/0"));
    EXPECT_FALSE(AnnouncedOnTo(QAccessible::TextRemoved).empty());
    EXPECT_FALSE(AnnouncedOnTo(QAccessible::DescriptionChanged).empty());
    QAccessibleInterface* Node = QAccessible::queryAccessibleInterface(To);
    EXPECT_EQ(Node->text(QAccessible::Value), QString());
    EXPECT_EQ(Node->text(QAccessible::Description), QStringLiteral("Division by Zero"));
    // A value again: announced, and the reason is gone.
    Reader.Events.clear();
    QTest::keyClick(Conv().Ui.FromValue, Qt::Key_Backspace);
    QTest::keyClick(Conv().Ui.FromValue, Qt::Key_Backspace);
    Results = AnnouncedOnTo(QAccessible::TextInserted);
    ASSERT_FALSE(Results.empty());
    EXPECT_EQ(Results.back(), To->text());
    EXPECT_NE(Node->text(QAccessible::Description), QStringLiteral("Division by Zero"));
}
