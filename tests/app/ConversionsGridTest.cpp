// The grids' rows after a load are as high as a full resize to their contents would make
// them, in every measurement and after a font change; loading twice keeps the selection safe.
#include "AppTestHelper.h"
#include "conversions/ConversionsForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <string>
#include <utility>

using namespace zarn;

namespace {

std::vector<int> Heights(const QTableView* Grid) {
    std::vector<int> H;
    for (int R = 0; R < Grid->model()->rowCount(); ++R)
        H.push_back(Grid->rowHeight(R));
    return H;
}

using ConversionsGrid = AppFixture;

TEST_F(ConversionsGrid, RowHeightsMatchAFullResizeInEveryMeasurement) {
    TConversionsForm Form(*DM);
    Form.resize(900, 500);
    Form.show();
    // Fonts without some of the units' characters (Greek letters, symbols) draw them with a
    // fallback font of another height, and a bold row may be higher; where installed, these
    // fonts show it. The rows' header is at least as high as any line of text in the same
    // font, so in half the rounds it gets a tiny font and each row's own text decides.
    const std::string Default = DM->Prefs().Font;
    const std::pair<std::string, int> Fonts[] = {
        {Default, 9}, {Default, 16}, {"Nimbus Roman", 11}, {"Z003", 14}, {"DejaVu Serif", 10}};
    for (bool TinyHeader : {false, true})
        for (const auto& [Family, FontSize] : Fonts) {
            DM->Prefs().Font = Family;
            DM->Prefs().FontSize = FontSize;
            Form.UpdatePreferences();
            for (QTableView* Grid : {Form.From().Grid, Form.To().Grid})
                Grid->verticalHeader()->setFont(TinyHeader ? QFont(QStringLiteral("DejaVu Sans"), 3)
                                                           : Form.font());
            for (int M = 0; M < MeasurementCount; ++M) {
                const auto Measurement = static_cast<TZarnMeasurement>(M);
                Form.LoadUnits(Measurement);
                for (QTableView* Grid : {Form.From().Grid, Form.To().Grid}) {
                    SCOPED_TRACE(Form.From().Title->text().toStdString() + " in " + Family + " " +
                                 std::to_string(FontSize) + (TinyHeader ? ", tiny header" : ""));
                    const std::vector<int> Loaded = Heights(Grid);
                    ASSERT_EQ(static_cast<int>(Loaded.size()), Form.RowCount());
                    Grid->resizeRowsToContents();
                    EXPECT_EQ(Loaded, Heights(Grid));
                }
            }
        }
}

TEST_F(ConversionsGrid, ReloadKeepsRowsSelectionAndConversion) {
    TConversionsForm Form(*DM);
    Form.show();
    Form.LoadUnits(TZarnMeasurement::ectDistance);
    const int Rows = Form.RowCount();
    ASSERT_GT(Rows, 10);
    Form.SelectRow(true, 5);
    Form.SelectRow(false, 9);
    const QString Unit = Form.From().CellText(5, 0);
    Form.LoadUnits(TZarnMeasurement::ectDistance);
    EXPECT_EQ(Form.RowCount(), Rows);
    EXPECT_EQ(Form.From().CellText(5, 0), Unit);
    // A load selects the first rows and converts between them.
    EXPECT_EQ(Form.SelectedRow(true), 0);
    EXPECT_EQ(Form.SelectedRow(false), 0);
    EXPECT_EQ(Form.ToValue(), Form.FromValue());
    Form.LoadUnits(TZarnMeasurement::ectTemperature); // fewer rows
    EXPECT_LT(Form.RowCount(), Rows);
    EXPECT_EQ(Form.From().Grid->model()->rowCount(), Form.RowCount());
    EXPECT_EQ(Form.From().Grid->verticalHeader()->count(), Form.RowCount());
    EXPECT_TRUE(Form.From().Grid->isColumnHidden(2)); // the index column stays hidden
}

} // namespace
