// The tool windows: wire gauges, metric prefixes, paper sizes, circle and sphere calculators and
// solar-system data. Set KALVINOR_GRAB_DIR to keep a picture of each window.
#include "AppTestHelper.h"

#include "main/MainForm.h"
#include "tools/AWGForm.h"
#include "tools/CircleCalcForm.h"
#include "tools/PaperSizesForm.h"
#include "tools/PrefixForm.h"
#include "tools/SolarForm.h"
#include "tools/SphereCalcForm.h"

#include "controls/FloatEdit.h"
#include "conversion/UnitConversion.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <utility>

namespace {

void MaybeGrab(QWidget& Form, const char* Name) {
    const QByteArray Dir = qgetenv("KALVINOR_GRAB_DIR");
    if (Dir.isEmpty()) return;
    Form.resize(900, 600);
    Form.show();
    QApplication::processEvents();
    EXPECT_TRUE(
        Form.grab().save(QDir(QString::fromLocal8Bit(Dir))
                             .filePath(QString::fromLatin1(Name) + QStringLiteral(".png"))));
}

// The copy actions under test write to the system clipboard, so the tests read their result back
// from there.
QString Clip() {
    return QApplication::clipboard()->text();
}

} // namespace

// Adds nothing to AppFixture. The tests use its DM module and its HelpTopics record.
class ToolsTest : public AppFixture {};

// ---- wire gauges -------------------------------------------------------------------------------

TEST_F(ToolsTest, WireGaugeRowsFromTheFormulas) {
    TAWGForm Form(*DM);
    MaybeGrab(Form, "awg");
    // Fifty rows are expected: one for each gauge from -9 to 40 inclusive, while the MCM rows are
    // shown.
    ASSERT_EQ(Form.RowCount(), 50);
    EXPECT_EQ(Form.CellText(0, 0), QStringLiteral("1000 MCM"));
    struct TCase {
        int Gauge;
        const char* Name;
        const char* DiaMm;
        const char* DiaIn;
    };
    // Gauge -9 is one inch across, so its diameter is 25.4000 mm. Some gauges are shown with more
    // decimals than others, and the strings must match exactly.
    const TCase Cases[] = {
        {-9, "1000 MCM", "25.4000", "1.0000"},
        {-6, "250 MCM", "12.7000", "0.5000"},
        {-5, "000000 (6/0)", "14.733252", "0.580049"},
        {0, "0 (1/0)", "8.251463", "0.324861"},
        {20, "20", "0.811821", "0.031961"},
        {21, "21", "0.72294745", "0.02846250"},
        {40, "40", "0.07987109", "0.00314453"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Rows are found by gauge number rather than by position, so these checks hold even when
        // rows are hidden.
        const int Row = Form.RowOfGauge(C.Gauge);
        EXPECT_EQ(Form.CellText(Row, 0), QString::fromLatin1(C.Name));
        EXPECT_EQ(Form.CellText(Row, 1), QString::fromLatin1(C.DiaMm));
        EXPECT_EQ(Form.CellText(Row, 2), QString::fromLatin1(C.DiaIn));
    }
    // The MCM areas are given exactly in circular mils.
    EXPECT_EQ(Form.CellText(Form.RowOfGauge(-9), 5), QStringLiteral("1,000,000.00"));
    // An MCM row with a one-inch diameter has an area of π/4 × 25.4² ≈ 506.7075 sq mm.
    EXPECT_EQ(Form.CellText(Form.RowOfGauge(-9), 3), QStringLiteral("506.7075"));

    // Ctrl+C copies the selected row as one line. The gauge comes first, then each value followed
    // by its column header. For example, 0.101897 in is 101.897 mils, and 101.897² ≈ 10,383.02
    // circular mils.
    Form.SelectRow(Form.RowOfGauge(10));
    ASSERT_TRUE(Form.HandleKey(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(Clip(), QStringLiteral("10 AWG 2.588187 Dia mm 0.101897 Dia Inches 5.261155 C/S Area "
                                     "sq mm 0.008155 C/S Area sq in 10,383.02 C/S Area CM"));
    // The copy popup menu has six actions. The second one is titled after the "Dia mm" column, and
    // the sixth copies only the circular-mil area of the selected row, without a header.
    ASSERT_NE(Form.CopyPM(), nullptr);
    const auto Items = Form.CopyPM()->actions();
    ASSERT_EQ(Items.size(), 6);
    EXPECT_EQ(Items[1]->text(), QStringLiteral("Copy \"Dia mm\""));
    Items[5]->trigger();
    EXPECT_EQ(Clip(), QStringLiteral("10,383.02"));
}

// The Hide MCM button toggles a shared preference. Its caption shows the action it would take
// next.
TEST_F(ToolsTest, HidingTheMCMRowsTogglesThePreferenceAndTheRange) {
    TAWGForm Form(*DM);
    EXPECT_EQ(Form.HideMCMBtn()->text(), QStringLiteral("Hide MCM"));
    // Alt+H works as the button's shortcut through HandleKey. It hides the rows and writes HideMCM
    // into DM's preferences.
    ASSERT_TRUE(Form.HandleKey(Qt::Key_H, Qt::AltModifier));
    EXPECT_TRUE(DM->Prefs().HideMCM);
    EXPECT_EQ(Form.HideMCMBtn()->text(), QStringLiteral("Show MCM"));
    // Hiding removes the four MCM rows, gauges -9 to -6, so 50 rows become 46 and gauge -5 becomes
    // row 0.
    EXPECT_EQ(Form.RowCount(), 46);
    EXPECT_EQ(Form.CellText(0, 0), QStringLiteral("000000 (6/0)"));
    EXPECT_EQ(Form.CellText(Form.RowOfGauge(40), 2), QStringLiteral("0.00314453"));
    // A window made while the preference hides them starts without them.
    TAWGForm Second(*DM);
    EXPECT_EQ(Second.RowCount(), 46);
    // FromRow reports the first gauge the table shows. For a form built while the preference is
    // set, that gauge is -5.
    EXPECT_EQ(Second.FromRow(), -5);
    // Clicking the button does the same as Alt+H and turns the preference back off, so the
    // preference does not carry over into later tests.
    Form.HideMCMBtn()->click();
    EXPECT_FALSE(DM->Prefs().HideMCM);
    EXPECT_EQ(Form.RowCount(), 50);
    EXPECT_EQ(Form.CellText(0, 0), QStringLiteral("1000 MCM"));
}

// ---- metric prefixes ---------------------------------------------------------------------------

TEST_F(ToolsTest, PrefixRowsCopyAsShownWithMicroAsMu) {
    TPrefixForm Form(*DM);
    MaybeGrab(Form, "prefix");
    // The prefix table has 21 rows, from 10^24 down to 10^-24. The row for exponent zero sits at
    // index 10.
    ASSERT_EQ(Form.RowCount(), 21);
    const std::pair<int, QString> Cases[] = {
        {0, QStringLiteral("10 ^ 24 yotta Y")},
        {7, QStringLiteral("10 ^ 3 kilo k")},
        {10, QStringLiteral("0  ")},
        {13, QStringLiteral("10 ^ -3 milli m")},
        {14, QStringLiteral("10 ^ -6 micro ") + QChar(0x00B5)},
        {20, QStringLiteral("10 ^ -24 yocto y")},
    };
    for (const auto& [Row, Expected] : Cases) {
        Form.SelectRow(Row);
        ASSERT_TRUE(Form.HandleKey(Qt::Key_C, Qt::ControlModifier));
        EXPECT_EQ(Clip(), Expected) << Row;
    }
    // The shown symbol for micro must differ from the milli symbol "m" in the row above.
    EXPECT_NE(Form.CellText(14, 2), Form.CellText(13, 2));
    Form.HelpBtn()->click();
    // The help button records its topic in HelpTopics instead of opening help.
    EXPECT_EQ(HelpTopics, std::vector<int>{12750});
}

// ---- paper sizes -------------------------------------------------------------------------------

TEST_F(ToolsTest, PaperSizesInBothUnitsWithBlankRowsAfterEachGroup) {
    TPaperSizesForm Form(*DM);
    MaybeGrab(Form, "paper");
    // 99 sizes and ten group-closing blank rows.
    ASSERT_EQ(Form.RowCount(), 109);
    const int A4 = Form.RowOf(QStringLiteral("A4"));
    ASSERT_GE(A4, 0);
    EXPECT_EQ(Form.CellText(A4, 1), QStringLiteral("210.0000 x 297.0000"));
    EXPECT_EQ(Form.CellText(A4, 2), QStringLiteral("8.2677 x 11.6929"));
    // The area in sq mm is 210 × 297 = 62,370. In sq m that is 0.062370, shown as 0.0624. In sq in
    // it is 8.2677 × 11.6929 ≈ 96.6737.
    EXPECT_EQ(Form.CellText(A4, 3), QStringLiteral("62,370.0000"));
    EXPECT_EQ(Form.CellText(A4, 4), QStringLiteral("0.0624"));
    EXPECT_EQ(Form.CellText(A4, 5), QStringLiteral("96.6737"));
    const int Letter = Form.RowOf(QStringLiteral("Letter"));
    // Letter is 8.5 × 11 inches: 215.9 × 279.4 = 60,322.46 sq mm and 8.5 × 11 = 93.5 sq in.
    EXPECT_EQ(Form.CellText(Letter, 1), QStringLiteral("215.9000 x 279.4000"));
    EXPECT_EQ(Form.CellText(Letter, 5), QStringLiteral("93.5000"));
    EXPECT_EQ(Form.CellText(Letter, 3), QStringLiteral("60,322.4600"));
    // Envelopes keep the listed order of their sides.
    EXPECT_EQ(Form.CellText(Form.RowOf(QStringLiteral("Env 10")), 2),
              QStringLiteral("9.5000 x 4.1250"));
    // RowOf returns a negative index for a name it does not find, which is why A4 is asserted with
    // ASSERT_GE before its row is used.
    EXPECT_GE(Form.RowOf(QStringLiteral("Willow")), 0);

    // Ten groups, each closed by an empty row; the last row is one of them.
    int Blank = 0;
    // A row counts as blank when its name cell is empty.
    for (int R = 0; R < Form.RowCount(); ++R)
        if (Form.CellText(R, 0).isEmpty()) ++Blank;
    EXPECT_EQ(Blank, 10);
    EXPECT_TRUE(Form.CellText(Form.RowCount() - 1, 0).isEmpty());
    EXPECT_TRUE(Form.CellText(Form.RowOf(QStringLiteral("A10")) + 1, 0).isEmpty());

    // Copying a blank row yields the column headers, each preceded by one space.
    Form.SelectRow(Form.RowOf(QStringLiteral("A10")) + 1);
    Form.CopyBtn()->click();
    EXPECT_EQ(Clip(),
              QStringLiteral(" Paper  Dim mm  Dim Inches  Area sq mm  Area sq m  Area Sq In"));
    Form.SelectRow(A4);
    // The paper copy menu has five actions, one fewer than the six grid columns. Its fifth action
    // copies only the sq in area, and its third copies only the inch dimensions of the selected
    // row.
    const auto Items = Form.CopyPM()->actions();
    ASSERT_EQ(Items.size(), 5);
    EXPECT_EQ(Items[4]->text(), QStringLiteral("Copy \"Area sq in\""));
    Items[4]->trigger();
    EXPECT_EQ(Clip(), QStringLiteral("96.6737"));
    Items[2]->trigger();
    EXPECT_EQ(Clip(), QStringLiteral("8.2677 x 11.6929"));
}

// ---- circle and sphere -------------------------------------------------------------------------

class FigureTest : public ToolsTest {
protected:
    // Setting the text alone does not recalculate. FieldExit(I) runs the same handling as leaving
    // field I. Because the ASSERT sits in a helper, a missing field name ends only this helper and
    // not the whole test.
    void Enter(TFigureCalcForm& Form, const char* Field, const char* Text) {
        const int I = Form.FieldIndex(QString::fromLatin1(Field));
        ASSERT_GE(I, 0) << Field;
        Form.Field(I)->setText(QString::fromLatin1(Text));
        Form.FieldExit(I);
    }
    // Returns the text exactly as displayed, formatted with the current number of decimal places.
    static QString Shown(TFigureCalcForm& Form, const char* Field) {
        return Form.Field(Form.FieldIndex(QString::fromLatin1(Field)))->text();
    }
    // Each pair is a field name and its expected text. A failure reports the field's name.
    void Expect(TFigureCalcForm& Form,
                const std::vector<std::pair<const char*, const char*>>& Want) {
        for (const auto& [Field, Text] : Want)
            EXPECT_EQ(Shown(Form, Field), QString::fromLatin1(Text)) << Field;
    }
    // Holds every message passed to ErrorHook by a form that Hook was called on.
    std::vector<QString> Errors;
    // Routes the form's error messages into Errors, so a test can count and check them without any
    // dialog appearing.
    void Hook(TFigureCalcForm& Form) {
        Form.ErrorHook = [this](const QString& Text) { Errors.push_back(Text); };
    }
};

TEST_F(FigureTest, CircleFromRadiusOneAndBackFromEveryField) {
    TCircleCalcForm Form(*DM);
    Hook(Form);
    MaybeGrab(Form, "circle");
    // A radius of 1 gives a diameter of 2, a circumference of 2π ≈ 6.2832 and an area of π ≈
    // 3.1416. The half-circle values are π/2 ≈ 1.5708 for the area, π + 2 ≈ 5.1416 for
    // SCircumference and π ≈ 3.1416 for SCircumference2. In the loop below this list is indexed by
    // FieldIndex, so its order must stay the same as the form's field order.
    const std::vector<std::pair<const char*, const char*>> One = {
        {"Radius", "1.0000"},         {"Diameter", "2.0000"},       {"Circumference", "6.2832"},
        {"Area", "3.1416"},           {"SCircumference", "5.1416"}, {"SArea", "1.5708"},
        {"SCircumference2", "3.1416"}};
    Enter(Form, "Radius", "1");
    Expect(Form, One);
    // Every field alone gives the radius back.
    for (const char* Field :
         {"Diameter", "Circumference", "Area", "SCircumference", "SArea", "SCircumference2"}) {
        SCOPED_TRACE(Field);
        Form.Clear();
        // Each field is entered alone after Clear, so the radius can only come from that one
        // field.
        Enter(Form, Field,
              One[static_cast<std::size_t>(Form.FieldIndex(QString::fromLatin1(Field)))].second);
        // The entered texts are rounded to four decimals, so the radius they give back is only
        // near 1. A tolerance of 5e-5 lets it still display as 1.0000.
        EXPECT_NEAR(static_cast<double>(Form.RadiusValue()), 1.0, 5e-5);
        EXPECT_EQ(Shown(Form, "Radius"), QStringLiteral("1.0000"));
    }
    EXPECT_TRUE(Errors.empty());
    // Expressions are evaluated in the field.
    Enter(Form, "Diameter", "2*(3+4)");
    // A diameter of 2 × (3 + 4) = 14 gives a radius of 7.
    EXPECT_EQ(Shown(Form, "Radius"), QStringLiteral("7.0000"));
}

TEST_F(FigureTest, NegativeMeasuresAreRefusedAndTheWindowKeepsWorking) {
    TCircleCalcForm Form(*DM);
    Hook(Form);
    Enter(Form, "Radius", "1");
    // A refused entry leaves the radius and every derived field as they were.
    Enter(Form, "Circumference", "-5");
    ASSERT_EQ(Errors.size(), 1U);
    EXPECT_EQ(Errors[0], QStringLiteral("Length must not be Negative"));
    EXPECT_EQ(static_cast<double>(Form.RadiusValue()), 1.0);
    EXPECT_EQ(Shown(Form, "Area"), QStringLiteral("3.1416"));
    // A negative area is refused the same way instead of failing in the square root.
    Enter(Form, "Area", "-3");
    ASSERT_EQ(Errors.size(), 2U);
    EXPECT_EQ(Errors[1], QStringLiteral("Length must not be Negative"));
    // A negative radius is refused as a whole: no field keeps a value of it beside the others.
    Enter(Form, "Radius", "-2");
    ASSERT_EQ(Errors.size(), 3U);
    Expect(Form, {{"Radius", "1.0000"}, {"Diameter", "2.0000"}, {"SArea", "1.5708"}});
    // A valid entry after three refusals adds no error and recalculates everything: 2π × 3 ≈
    // 18.8496.
    Enter(Form, "Radius", "3");
    EXPECT_EQ(Errors.size(), 3U);
    EXPECT_EQ(Shown(Form, "Circumference"), QStringLiteral("18.8496"));
}

TEST_F(FigureTest, TextThatIsNoValueIsRefusedOnceWithItsReasonNotTakenAsZero) {
    TCircleCalcForm Form(*DM);
    Hook(Form);
    // A field's own messages count as well.
    zarn::TZarnBaseEdit::SetErrorHandler([this](zarn::TZarnBaseEdit&, const std::string& Text) {
        Errors.push_back(QString::fromStdString(Text));
    });
    // The window must be shown and active, or setFocus does not take effect and the simulated keys
    // would not reach the field.
    Form.show();
    QApplication::setActiveWindow(&Form);
    Enter(Form, "Radius", "1");
    const std::vector<std::pair<const char*, const char*>> One = {
        {"Radius", "1.0000"},         {"Diameter", "2.0000"}, {"Circumference", "6.2832"},
        {"Area", "3.1416"},           {"SArea", "1.5708"},    {"SCircumference", "5.1416"},
        {"SCircumference2", "3.1416"}};
    // Each case types text into one field and leaves it by Tab or Return. Reason is the only
    // message that may follow. The 1e4000 entry is beyond the range of a double.
    struct {
        const char* Field;
        const char* Typed;
        Qt::Key Leave;
        const char* Reason;
    } const Cases[] = {
        {"Diameter", "1/0", Qt::Key_Tab, "Division by Zero"},
        {"Area", "abc", Qt::Key_Tab, "Unknown Function - abc"},
        {"Circumference", "1e4000", Qt::Key_Return, "Floating point overflow"},
        {"Radius", "-2", Qt::Key_Tab, "Length must not be Negative"},
        {"SArea", "2*(", Qt::Key_Return, "Invalid Equation"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Errors.clear();
        zarn::TZarnCalcEdit* Edit = Form.Field(Form.FieldIndex(QString::fromLatin1(C.Field)));
        Edit->setFocus();
        // Selecting all first makes the typed text replace the shown value instead of adding to
        // it.
        Edit->selectAll();
        QTest::keyClicks(Edit, QString::fromLatin1(C.Typed));
        QTest::keyClick(Edit, C.Leave);
        ASSERT_EQ(Errors.size(), 1U);
        EXPECT_EQ(Errors[0], QString::fromLatin1(C.Reason));
        // Every field shows the radius that stands, the refused field too.
        EXPECT_EQ(static_cast<double>(Form.RadiusValue()), 1.0);
        // One is checked by field name here, so its order does not matter in this test.
        Expect(Form, One);
        // Leaving the field (again) finds nothing more to tell.
        Edit->setFocus();
        // A second exit from the field, with its text back to the standing value, must not repeat
        // the message.
        QTest::keyClick(Edit, Qt::Key_Tab);
        EXPECT_EQ(Errors.size(), 1U);
    }
    zarn::TZarnBaseEdit::SetErrorHandler(nullptr);
}

TEST_F(FigureTest, SphereFromRadiusOneAndFromVolume) {
    TSphereCalcForm Form(*DM);
    Hook(Form);
    MaybeGrab(Form, "sphere");
    Enter(Form, "Radius", "1");
    // A radius of 1 gives a surface of 4π ≈ 12.5664 and a volume of 4π/3 ≈ 4.1888. For the half
    // sphere, the surface is 3π ≈ 9.4248 with HSurfaceArea and 2π ≈ 6.2832 with HSurfaceArea2, and
    // the volume is 2π/3 ≈ 2.0944.
    Expect(Form, {{"Diameter", "2.0000"},
                  {"Circumference", "6.2832"},
                  {"SurfaceArea", "12.5664"},
                  {"Volume", "4.1888"},
                  {"HSurfaceArea", "9.4248"},
                  {"HSurfaceArea2", "6.2832"},
                  {"HVolume", "2.0944"}});
    Form.Clear();
    Enter(Form, "Volume", "4.1888");
    EXPECT_EQ(Shown(Form, "Radius"), QStringLiteral("1.0000"));
    // 25.1327412 is 2π × 2², so the half-sphere surface without its base gives a radius of 2.
    Enter(Form, "HSurfaceArea2", "25.1327412");
    EXPECT_EQ(Shown(Form, "Radius"), QStringLiteral("2.0000"));
    // A negative half volume is refused with one error, and radius 2 stands.
    Enter(Form, "HVolume", "-1");
    ASSERT_EQ(Errors.size(), 1U);
    EXPECT_EQ(Shown(Form, "Radius"), QStringLiteral("2.0000"));
}

TEST_F(FigureTest, ClearShowsZeroEverywhereAndAltLClears) {
    TSphereCalcForm Form(*DM);
    Hook(Form);
    Enter(Form, "Radius", "5");
    // Alt+L clears through HandleKey. Every field then holds the value 0 and shows it as "0.0000".
    ASSERT_TRUE(Form.HandleKey(Qt::Key_L, Qt::AltModifier));
    EXPECT_EQ(Form.RadiusValue(), 0);
    for (int I = 0; I < Form.FieldCount(); ++I) {
        EXPECT_EQ(Form.Field(I)->GetAsFloat(), 0) << I;
        EXPECT_EQ(Form.Field(I)->text(), QStringLiteral("0.0000")) << I;
    }
    // This circle form is not hooked, so the check on Errors below covers only the sphere form.
    TCircleCalcForm Circle(*DM);
    Enter(Circle, "Radius", "2");
    Circle.ClearBtn()->click();
    EXPECT_EQ(Shown(Circle, "SCircumference2"), QStringLiteral("0.0000"));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(FigureTest, DecimalsAreSharedThroughTheFormatter) {
    TCircleCalcForm Form(*DM);
    Enter(Form, "Radius", "1");
    Form.DecimalPlacesSE()->setValue(2);
    // setValue on its own does not emit editingFinished, so the signal is emitted directly to make
    // the form take the value.
    Form.DecimalPlacesSE()->editingFinished();
    // The number of decimals lives in DM's shared DefFormatter, not in the form.
    EXPECT_EQ(DM->DefFormatter.GetFloatSettings()->GetDecimalPlaces(), 2);
    EXPECT_EQ(Shown(Form, "Area"), QStringLiteral("3.14"));
    // Changing the formatter directly does not update the form. UpdateDecimals copies the value
    // into the spin box and reformats the fields.
    DM->DefFormatter.GetFloatSettings()->SetDecimalPlaces(6);
    Form.UpdateDecimals();
    EXPECT_EQ(Form.DecimalPlacesSE()->value(), 6);
    EXPECT_EQ(Shown(Form, "Area"), QStringLiteral("3.141593"));
}

// ---- solar system ------------------------------------------------------------------------------

TEST_F(ToolsTest, SolarTableInEachMode) {
    TSolarForm Form(*DM);
    MaybeGrab(Form, "solar");
    auto& C = DM->Converter;
    // Distance values in Imperial mode carry this suffix: a space and the converter's abbreviation
    // for miles.
    const QString Miles = QStr(" " + C.GetDistanceAbbrev(zarn::TZarnDistance::edtMiles));
    // There are ten rows. The checks below use row 3 for mass, row 5 for the value that reads
    // 9.80665 at five decimals, and rows 7 to 9 for the values that are the same in SI and
    // Imperial mode.
    ASSERT_EQ(Form.RowCount(), 10);
    EXPECT_EQ(Form.UnitsCB()->currentText(), QStringLiteral("SI Units"));

    // In a comparison mode each value is a ratio to the chosen planet, so Earth's own column reads
    // 1.0000.
    Form.SetMode(TSolarForm::smEarth);
    EXPECT_EQ(Form.CellText(3, 1), QStringLiteral("1.0000"));
    EXPECT_EQ(Form.CellText(3, 7), QStringLiteral("317.8270"));
    // Venus: 4.8675e24 / 5.9724e24.
    EXPECT_EQ(Form.CellText(3, 5), QStringLiteral("0.8150"));

    Form.SetMode(TSolarForm::smImperial);
    EXPECT_EQ(Form.CellText(0, 1), QStringLiteral("3,963.1906") + Miles);
    std::vector<QString> ImperialTimes;
    // All ten value columns of rows 7 to 9 are collected, so that they can be compared with SI
    // mode.
    for (int R = 7; R < 10; ++R)
        for (int Col = 1; Col <= 10; ++Col)
            ImperialTimes.push_back(Form.CellText(R, Col));

    Form.SetMode(TSolarForm::smSI);
    std::vector<QString> SITimes;
    for (int R = 7; R < 10; ++R)
        for (int Col = 1; Col <= 10; ++Col)
            SITimes.push_back(Form.CellText(R, Col));
    // These rows do not depend on the unit system, so Imperial and SI mode show the same text in
    // them.
    EXPECT_EQ(SITimes, ImperialTimes);
    const QString Days = QStr(" " + C.GetTimeAbbrev(zarn::TZarnTime::ettDays));
    EXPECT_EQ(Form.CellText(8, 1), QStringLiteral("0.9973") + Days);
    EXPECT_EQ(Form.CellText(2, 3), QStringLiteral("0.0000 ") +
                                       QStr(C.GetDistanceAbbrev(zarn::TZarnDistance::edtMetres)));

    // As in the circle form, editingFinished is emitted directly so that the new number of
    // decimals is applied to the table.
    Form.DecimalPlacesSE()->setValue(5);
    Form.DecimalPlacesSE()->editingFinished();
    EXPECT_EQ(Form.CellText(5, 1),
              QStringLiteral("9.80665 ") +
                  QStr(C.GetAccelerationAbbrev(zarn::TZarnAcceleration::eatMetresPerSec2)));

    // Missing values in every mode; the compared planet's column is 1 with no suffix.
    for (int Mode = TSolarForm::smSI; Mode <= TSolarForm::smNeptune; ++Mode) {
        SCOPED_TRACE(Mode);
        Form.SetMode(static_cast<TSolarForm::TMode>(Mode));
        EXPECT_EQ(Form.CellText(7, 2), QStringLiteral("N/A"));
        EXPECT_EQ(Form.CellText(7, 3), QStringLiteral("N/A"));
        EXPECT_EQ(Form.CellText(8, 3), QStringLiteral("N/A"));
        EXPECT_EQ(Form.CellText(9, 3), QStringLiteral("N/A"));
    }
    EXPECT_EQ(Form.CellText(6, 10), QStringLiteral("1.00000"));

    Form.SetMode(TSolarForm::smJupiter);
    Form.SelectRow(3);
    ASSERT_TRUE(Form.HandleKey(Qt::Key_C, Qt::ControlModifier));
    // In a comparison mode the values have no unit suffix. Splitting on spaces therefore gives the
    // row name plus exactly ten values, and Jupiter's column, at index 7, reads 1.00000 at five
    // decimals.
    const QStringList Cells = Clip().split(QLatin1Char(' '));
    ASSERT_EQ(Cells.size(), 11);
    EXPECT_EQ(Cells[0], QStringLiteral("Mass"));
    EXPECT_EQ(Cells[7], QStringLiteral("1.00000"));
}

// ---- the main window hosts every tool ----------------------------------------------------------

TEST_F(ToolsTest, EveryToolIsCreatedOnFirstUseWithItsHelpTopic) {
    TMainForm Main(*DM);
    // Each module is paired with the help topic its form must report.
    const std::pair<TAppModule, int> Tools[] = {
        {TAppModule::modAWG, 31800},        {TAppModule::modPrefix, 12750},
        {TAppModule::modPaperSizes, 31820}, {TAppModule::modCircleCalc, 31850},
        {TAppModule::modSphereCalc, 31900}, {TAppModule::modSolar, 31910}};
    for (const auto& [Module, Topic] : Tools) {
        // A tool form does not exist until it is displayed for the first time.
        EXPECT_EQ(Main.ModuleForm(Module), nullptr);
        Main.DisplayForm(Module);
        auto* Form = qobject_cast<TModuleForm*>(Main.ModuleForm(Module));
        ASSERT_NE(Form, nullptr);
        EXPECT_EQ(Form->HelpTopic(), Topic);
        // Switching to another module and back must reuse the form created the first time, not
        // build a new one.
        Main.DisplayForm(TAppModule::modConversions);
        Main.DisplayForm(Module);
        EXPECT_EQ(Main.ModuleForm(Module), Form);
    }
}

TEST_F(FigureTest, FieldsTakeTheFocusColourOfTheSharedSettings) {
    TCircleCalcForm Form(*DM);
    Form.show();
    QApplication::setActiveWindow(&Form);
    // The colour is set in DM's shared DefUICtrl after the form exists. The field must still use
    // it for its base colour once it gains focus.
    DM->DefUICtrl.SetFocusColor(zarn::ZarnRGB(0x12, 0x34, 0x56));
    zarn::TZarnCalcEdit* Radius = Form.Field(Form.FieldIndex(QStringLiteral("Radius")));
    Radius->setFocus();
    // Processing events lets the focus change and the palette update take effect before they are
    // checked.
    QApplication::processEvents();
    ASSERT_TRUE(Radius->hasFocus());
    EXPECT_EQ(Radius->palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
}

TEST_F(FigureTest, FieldsUndoByEscAndSelectTheirValueOnEnter) {
    // Both figure forms are driven through the TFigureCalcForm base, so they must behave the same
    // here.
    for (bool Sphere : {false, true}) {
        SCOPED_TRACE(Sphere ? "sphere" : "circle");
        std::unique_ptr<TFigureCalcForm> Form;
        if (Sphere)
            Form = std::make_unique<TSphereCalcForm>(*DM);
        else
            Form = std::make_unique<TCircleCalcForm>(*DM);
        Form->show();
        QApplication::setActiveWindow(Form.get());
        zarn::TZarnCalcEdit* Radius = Form->Field(Form->FieldIndex(QStringLiteral("Radius")));
        Radius->setFocus();
        Radius->selectAll();
        QTest::keyClicks(Radius, QStringLiteral("12"));
        // Esc undoes the typing and puts back the field's previous text, "0.0000" for a new form.
        QTest::keyClick(Radius, Qt::Key_Escape);
        EXPECT_EQ(Radius->text(), QStringLiteral("0.0000"));
        Radius->selectAll();
        QTest::keyClicks(Radius, QStringLiteral("2*1.5"));
        // Return evaluates 2 × 1.5 = 3, keeps the focus in the field and selects the whole result,
        // so the next typing replaces it. It also recalculates the other fields, giving a diameter
        // of 6.
        QTest::keyClick(Radius, Qt::Key_Return);
        EXPECT_TRUE(Radius->hasFocus());
        EXPECT_EQ(Radius->text(), QStringLiteral("3.0000"));
        EXPECT_EQ(Radius->selectedText(), Radius->text());
        EXPECT_EQ(Shown(*Form, "Diameter"), QStringLiteral("6.0000"));
    }
}

TEST_F(ToolsTest, PaperSizesShowEveryColumnWholeAtTheDefaultWindowSize) {
    TMainForm Main(*DM);
    Main.show();
    // Startup gives the main window its default size, which this test requires to be 1076 by 574.
    Main.Startup();
    ASSERT_EQ(Main.size(), QSize(1076, 574));
    Main.DisplayForm(TAppModule::modPaperSizes);
    QApplication::processEvents();
    auto* Form = qobject_cast<TPaperSizesForm*>(Main.ModuleForm(TAppModule::modPaperSizes));
    ASSERT_NE(Form, nullptr);
    QTableView* Grid = Form->Grid();
    int Total = 0;
    for (int C = 0; C < 6; ++C) {
        SCOPED_TRACE(C);
        const int Width = Grid->columnWidth(C);
        Total += Width;
        // Wide enough for the header and for every cell, so that nothing is cut short.
        const QFontMetrics Metrics(Grid->font());
        // Each cell's text, measured in the grid's font, must be strictly narrower than its
        // column.
        for (int R = 0; R < Form->RowCount(); ++R)
            ASSERT_LT(Metrics.horizontalAdvance(Form->CellText(R, C)), Width)
                << Form->CellText(R, C).toStdString();
        EXPECT_LE(Grid->horizontalHeader()->sectionSizeHint(C), Width);
    }
    // And all of them within the grid: no sideways scrolling.
    EXPECT_LE(Total, Grid->viewport()->width());
    EXPECT_EQ(Grid->horizontalScrollBar()->maximum(), 0);
}
