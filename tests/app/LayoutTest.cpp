// The main window's layout at its smallest and with larger fonts: values shown whole, controls
// not cut, every window following a font change at once. Set KALVINOR_GRAB_DIR to keep
// pictures of the windows (default and smallest size, large font, a dark style).
#include "AppTestHelper.h"

#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"
#include "main/Styles.h"
#include "main/UnitFinder.h"
#include "preferences/CustomUnitsForm.h"
#include "preferences/PrefUIForm.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <map>

using namespace zarn;

namespace {

// Layouts pass a change on to their window one posted event per level.
void Settle() {
    for (int I = 0; I < 10; ++I)
        QApplication::processEvents();
}

void MaybeGrab(QWidget& Window, const QString& Name) {
    const QByteArray Dir = qgetenv("KALVINOR_GRAB_DIR");
    if (Dir.isEmpty()) return;
    Settle();
    EXPECT_TRUE(Window.grab().save(
        QDir(QString::fromLocal8Bit(Dir)).filePath(Name + QStringLiteral(".png"))));
}

// The width of what a field draws of its text: glyph pixels that stand out from its background,
// inside its frame.
int InkWidth(QLineEdit& Field) {
    const QImage Image = Field.grab().toImage();
    const QColor Back = Field.palette().color(QPalette::Base);
    const auto Ink = [&Back](const QColor& C) {
        return std::abs(C.red() - Back.red()) + std::abs(C.green() - Back.green()) +
                   std::abs(C.blue() - Back.blue()) >
               240;
    };
    const int Frame = 3;
    int Left = -1, Right = -1;
    for (int X = Frame; X < Image.width() - Frame; ++X)
        for (int Y = Frame; Y < Image.height() - Frame; ++Y)
            if (Ink(Image.pixelColor(X, Y))) {
                if (Left < 0) Left = X;
                Right = X;
                break;
            }
    return Left < 0 ? 0 : Right - Left + 1;
}

// The controls of a window narrower or lower than they need, or reaching out of their parent.
std::vector<QString> CutControls(QWidget& Window) {
    std::vector<QString> Cut;
    for (QWidget* W : Window.findChildren<QWidget*>()) {
        if (!W->isVisibleTo(&Window) || W->isWindow()) continue;
        if (!qobject_cast<QLabel*>(W) && !qobject_cast<QAbstractButton*>(W) &&
            !qobject_cast<QGroupBox*>(W) && !qobject_cast<QComboBox*>(W) &&
            !qobject_cast<QAbstractSpinBox*>(W))
            continue;
        QSize Need = W->minimumSizeHint();
        // A push or tool button may be narrower than its style likes while its text fits.
        if (qobject_cast<QPushButton*>(W) || qobject_cast<QToolButton*>(W))
            Need.setWidth(
                W->fontMetrics().horizontalAdvance(qobject_cast<QAbstractButton*>(W)->text()) + 6);
        const QString Name =
            QString::fromLatin1(W->metaObject()->className()) + QStringLiteral(" '") +
            W->objectName() + QStringLiteral("' ") +
            (qobject_cast<QLabel*>(W)            ? qobject_cast<QLabel*>(W)->text()
             : qobject_cast<QAbstractButton*>(W) ? qobject_cast<QAbstractButton*>(W)->text()
                                                 : QString());
        if (W->width() < Need.width() || W->height() < Need.height())
            Cut.push_back(Name + QStringLiteral(" is smaller than it needs"));
        // Inside its parent, except where the parent scrolls it.
        QWidget* Parent = W->parentWidget();
        const bool Scrolled = Parent && qobject_cast<QAbstractScrollArea*>(Parent->parentWidget());
        if (Parent && !Scrolled && !Parent->rect().contains(W->geometry()))
            Cut.push_back(Name + QStringLiteral(" reaches out of its parent"));
    }
    return Cut;
}

class LayoutTest : public MainWindowFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        StartMain();
    }
    void TearDown() override {
        Main.reset();
        ApplyStyle(0);
        MainWindowFixture::TearDown();
    }
    TConversionsForm& Conv() const { return *Main->Conversions(); }
    TPrefUIForm& PrefUI() {
        Main->DisplayForm(TAppModule::modPrefUI);
        return *qobject_cast<TPrefUIForm*>(Main->ModuleForm(TAppModule::modPrefUI));
    }
    // The font size typed into the preferences, as a user does.
    void TypeFontSize(int Size) {
        QSpinBox* Box = PrefUI().Widgets().DefSizeSE;
        Box->setFocus();
        Box->selectAll();
        QTest::keyClicks(Box, QString::number(Size));
        QTest::keyClick(Box, Qt::Key_Return);
        ASSERT_EQ(DM->Prefs().FontSize, Size);
    }
    void ChooseUnits(TZarnMeasurement M, const QString& From, const QString& To) {
        Main->DisplayForm(TAppModule::modConversions);
        Conv().LoadUnits(M);
        for (int R = 0; R < Conv().RowCount(); ++R) {
            if (Conv().From().CellText(R, 0) == From) Conv().SelectRow(true, R);
            if (Conv().To().CellText(R, 0) == To) Conv().SelectRow(false, R);
        }
    }
    void TypeValue(const QString& Text) {
        QLineEdit* Field = Conv().Ui.FromValue;
        Field->setFocus();
        Field->selectAll();
        QTest::keyClicks(Field, Text);
        QTest::keyClick(Field, Qt::Key_Tab); // leaving shows it formatted
    }
    void ToSmallest() {
        Settle(); // the layouts take the new minimum sizes
        Main->resize(Main->minimumSize());
        Settle();
    }
};

} // namespace

TEST_F(LayoutTest, ALongValueIsShownWholeAtTheSmallestWindowSize) {
    ChooseUnits(TZarnMeasurement::ectDistance, QStringLiteral("Metres"), QStringLiteral("Metres"));
    Settle();
    const QSize AtStart = Main->minimumSize();
    for (int FontSize : {9, 14}) {
        TypeFontSize(FontSize);
        for (int Places : {3, 15}) {
            SCOPED_TRACE(std::to_string(FontSize) + " pt, " + std::to_string(Places) + " places");
            ChooseUnits(TZarnMeasurement::ectDistance, QStringLiteral("Metres"),
                        QStringLiteral("Metres"));
            Conv().SetDecimals(Places);
            TypeValue(QStringLiteral("-123456789.123"));
            ToSmallest();
            EXPECT_TRUE(Conv().Ui.ToValue->text().startsWith(QStringLiteral("-123,456,789.123")))
                << Conv().Ui.ToValue->text().toStdString();
            for (QLineEdit* Field : {Conv().Ui.FromValue, Conv().Ui.ToValue}) {
                const int Whole = Field->fontMetrics().tightBoundingRect(Field->text()).width();
                EXPECT_GE(InkWidth(*Field), Whole - 2) << Field->objectName().toStdString();
            }
            MaybeGrab(
                *Main,
                QStringLiteral("conversions-smallest-%1pt-%2places").arg(FontSize).arg(Places));
        }
    }
    // Back to the default font and decimals: the window may be as small as before.
    TypeFontSize(9);
    Main->DisplayForm(TAppModule::modConversions);
    Conv().SetDecimals(4);
    Settle();
    EXPECT_EQ(Main->minimumSize(), AtStart);
}

TEST_F(LayoutTest, AFontSizeChangeReachesEveryWindowTheGridRowsAndTheMenusAtOnce) {
    ChooseUnits(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    QTest::mouseClick(Conv().From().HideBtn, Qt::LeftButton); // a hidden unit, shown italic
    QTest::mouseClick(Conv().Ui.ToggleHideBtn, Qt::LeftButton);
    for (TAppModule M : {TAppModule::modCircleCalc, TAppModule::modAWG, TAppModule::modPrefUpdates})
        Main->DisplayForm(M);
    TypeFontSize(14);
    std::vector<std::string> Small;
    // A table's header that is switched off is never drawn: its font does not count.
    const auto InHiddenHeader = [](QWidget* W) {
        for (; W; W = W->parentWidget())
            if (qobject_cast<QHeaderView*>(W) && W->isHidden()) return true;
        return false;
    };
    for (QWidget* W : Main->findChildren<QWidget*>())
        if (!InHiddenHeader(W) && W->font().pointSize() < 14)
            Small.push_back(std::string(W->metaObject()->className()) + " '" +
                            W->objectName().toStdString() + "'");
    EXPECT_EQ(Small, std::vector<std::string>());
    // The rows drawn in their own weight or slant take the new size too.
    const QTableView& Grid = *Conv().From().Grid;
    int Bold = 0, Italic = 0;
    for (int R = 0; R < Grid.model()->rowCount(); ++R) {
        const QVariant Look = Grid.model()->index(R, 0).data(Qt::FontRole);
        if (!Look.isValid()) continue;
        const QFont Drawn = Look.value<QFont>().resolve(Grid.font());
        EXPECT_EQ(Drawn.pointSize(), 14) << R;
        EXPECT_EQ(Drawn.family(), Grid.font().family()) << R;
        Bold += Drawn.bold();
        Italic += Drawn.italic();
    }
    EXPECT_EQ(Bold, 1);
    EXPECT_EQ(Italic, 1);
    Main->DisplayForm(TAppModule::modConversions);
    MaybeGrab(*Main, QStringLiteral("conversions-14pt"));
}

TEST_F(LayoutTest, PreferenceControlsAreNotCutUpTo14PointsAndFactoryLaysThePageOutAgain) {
    TPrefUIForm& Form = PrefUI();
    Settle();
    // The size of every control as the page is laid out at the factory font.
    const auto Sizes = [&Form] {
        std::map<QWidget*, QSize> Result;
        for (QWidget* W : Form.findChildren<QWidget*>())
            if (W->isVisibleTo(&Form)) Result[W] = W->size();
        return Result;
    };
    const std::map<QWidget*, QSize> AtFactory = Sizes();
    for (int Size : {9, 12, 14}) {
        TypeFontSize(Size);
        for (TAppModule M :
             {TAppModule::modPrefUI, TAppModule::modPrefPrinting, TAppModule::modPrefUpdates}) {
            SCOPED_TRACE(std::to_string(Size) + " pt, module " + std::to_string(int(M)));
            Main->DisplayForm(M);
            Settle();
            for (const QString& Cut : CutControls(*Main->ModuleForm(M)))
                ADD_FAILURE() << Cut.toStdString();
        }
    }
    Main->DisplayForm(TAppModule::modPrefUI);
    MaybeGrab(*Main, QStringLiteral("prefs-ui-14pt"));
    QTest::mouseClick(Form.FactoryBtn(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(DM->Prefs().FontSize, 9);
    for (const QString& Cut : CutControls(Form))
        ADD_FAILURE() << "after Factory: " << Cut.toStdString();
    EXPECT_TRUE(Sizes() == AtFactory);
    MaybeGrab(*Main, QStringLiteral("prefs-ui-factory"));
}

// Pictures only (with KALVINOR_GRAB_DIR): the windows at default and smallest size, in the
// default and the Black style, with hidden units shown and a failure in the To field.
TEST_F(LayoutTest, Pictures) {
    if (qgetenv("KALVINOR_GRAB_DIR").isEmpty()) GTEST_SKIP() << "KALVINOR_GRAB_DIR not set";
    ChooseUnits(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    QTest::mouseClick(Conv().From().HideBtn, Qt::LeftButton);
    QTest::mouseClick(Conv().Ui.ToggleHideBtn, Qt::LeftButton);
    for (const auto& [Style, Name] : {std::pair{0, "default"}, std::pair{12, "black"}}) {
        QTest::mouseClick(PrefUI().Widgets().StyleGroup->button(Style), Qt::LeftButton);
        Main->DisplayForm(TAppModule::modConversions);
        // The hidden Feet in view just above the To unit.
        for (int R = 0; R < Conv().RowCount(); ++R)
            if (Conv().To().CellText(R, 0) == QStringLiteral("Feet")) {
                Conv().SelectRow(false, R + 1);
                Conv().To().Grid->scrollTo(Conv().To().Grid->model()->index(R, 0),
                                           QAbstractItemView::PositionAtCenter);
            }
        TypeValue(QStringLiteral("123456789.123"));
        Main->resize(1076, 574);
        MaybeGrab(*Main, QStringLiteral("conversions-%1").arg(QString::fromLatin1(Name)));
        TypeValue(QStringLiteral("1/0"));
        ToSmallest();
        MaybeGrab(*Main,
                  QStringLiteral("conversions-%1-smallest-failure").arg(QString::fromLatin1(Name)));
        Main->DisplayForm(TAppModule::modPrefUI);
        MaybeGrab(*Main, QStringLiteral("prefs-ui-%1-smallest").arg(QString::fromLatin1(Name)));
        Main->DisplayForm(TAppModule::modCircleCalc);
        MaybeGrab(*Main, QStringLiteral("circle-%1-smallest").arg(QString::fromLatin1(Name)));
    }
}

// The newer views at the default and the smallest size, default and Black style: All Units with
// a favourite, significant figures, inches as fractions, the unit search's list and the custom
// units editor. No control of the conversions window is cut at either size; with
// KALVINOR_GRAB_DIR, pictures of each.
TEST_F(LayoutTest, TheNewerViewsFitAtTheDefaultAndTheSmallestSize) {
    for (const auto& [Style, Name] : {std::pair{0, "default"}, std::pair{12, "black"}}) {
        QTest::mouseClick(PrefUI().Widgets().StyleGroup->button(Style), Qt::LeftButton);
        for (const bool Smallest : {false, true}) {
            const QString Suffix =
                QString::fromLatin1(Name) + (Smallest ? QStringLiteral("-smallest") : QString());
            SCOPED_TRACE(Suffix.toStdString());
            const auto Size = [&] {
                if (Smallest)
                    ToSmallest();
                else
                    Main->resize(1076, 574);
                Settle();
            };
            const auto NoneCut = [&](QWidget& Window) {
                for (const QString& Cut : CutControls(Window))
                    ADD_FAILURE() << Cut.toStdString();
            };

            ChooseUnits(TZarnMeasurement::ectDistance, QStringLiteral("Feet / Inches"),
                        QStringLiteral("Metres"));
            if (!Conv().AllUnitsShown()) Conv().ShowAllUnits(true);
            Conv().From().Grid->setFocus();
            if (DM->Preferences.Favourites.Of(TZarnMeasurement::ectDistance).empty())
                Conv().ToggleFavourite();
            Conv().Ui.DecimalsModeCB->setCurrentIndex(1); // significant figures
            Conv().SetDecimals(3);
            DM->Converter.SetInchFraction(16);
            Conv().UpdateDecimals();
            TypeValue(QStringLiteral("5' 6 3/8\""));
            Size();
            NoneCut(Conv());
            MaybeGrab(*Main, QStringLiteral("all-units-") + Suffix);
            Conv().ShowAllUnits(false);
            Conv().Ui.DecimalsModeCB->setCurrentIndex(0);
            Conv().SetDecimals(4);
            DM->Converter.SetInchFraction(0);

            TUnitFinder& Finder = *Main->Finder();
            Finder.Field->setFocus();
            Finder.Field->clear();
            QTest::keyClicks(Finder.Field, QStringLiteral("oz"));
            EXPECT_TRUE(Finder.PopupShown());
            MaybeGrab(*Main, QStringLiteral("unit-search-") + Suffix);
            QTest::keyClick(Finder.Field, Qt::Key_Escape);

            Main->DisplayForm(TAppModule::modCustomUnits);
            auto* Custom =
                qobject_cast<TCustomUnitsForm*>(Main->ModuleForm(TAppModule::modCustomUnits));
            ASSERT_NE(Custom, nullptr);
            Custom->Widgets().UnitsLV->setFocus();
            QTest::keyClick(Custom->Widgets().UnitsLV, Qt::Key_A, Qt::AltModifier);
            QTest::keyClicks(Custom->Widgets().NameEdit, QStringLiteral("Survey Chain"));
            QTest::keyClicks(Custom->Widgets().FactorEdit, QStringLiteral("66*0.3048"));
            Size(); // CustomUnitsFormTest checks that the editor fits
            MaybeGrab(*Main, QStringLiteral("custom-units-") + Suffix);
            Custom->CancelEdit();
        }
    }
}
