#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "services/KeychainVault.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

using namespace zarn;

TGeneralDM::TGeneralDM()
    : PasswordVault(MakePasswordVault()),
      Preferences(StoreCtrl, Converter, DefFormatter, ZarnCalculator, PasswordVault.get()) {
    TZarnFloatSection& Float = *DefFormatter.GetFloatSettings();
    Float.SetShowThousands(true);
    Float.SetSciRange(true);
    DefFormatter.GetPercentSettings()->SetDecimalPlaces(2);

    Converter.SetFormatter(&DefFormatter);
    // Definitions are read by the calculator ("12*0.0254") from the start.
    Converter.SetCustomUnits(TZarnCustomUnits(CalculatorUnitEvaluator()));
    ZarnCalculator.SetFormatter(&DefFormatter);
    ZarnCalculator.SetDisplayFont("Arial");
    ZarnCalculator.SetCalculatorType(TZarnCalculatorType::ctScientific);
    // Fields under the mouse take the hot colour of the preferences; Enter takes a field's
    // value and selects it, Esc undoes the edit.
    DefUICtrl.SetShowHotTracking(true);
    DefUICtrl.SetEnterDoesExit(true);
    DefUICtrl.SetEscAsUndo(true);

    const TZarnSettingsLocation Location = SettingsLocation(true);
    FSettingsFolder = QStr(Location.Folder);
    FSettingsFile = QStr(Location.File);
    FPrefix = QStr(Location.Prefix);
    UseSettingsFile(StoreCtrl, Location.File);
    FCustomUnitsFile = std::make_unique<TZarnCustomUnitsFile>(CustomUnitsFileName(Location));

    QString Docs = QStr(DocumentsFolder());
    if (Docs.isEmpty()) Docs = QStr(ExecutableFolder());
    if (!Docs.isEmpty() && !Docs.endsWith(QLatin1Char('/'))) Docs += QLatin1Char('/');
    SaveDialog.InitialDir = Docs;
}

TGeneralDM::~TGeneralDM() {
    // Closing the store writes what is still buffered.
    StoreCtrl.CloseStorage();
}

std::vector<std::string> TGeneralDM::LoadCustomUnits() {
    // The calculator the converter's units already read with, not a second one (a copy: the
    // converter's units are replaced while the file loads).
    const TZarnUnitEvaluator Evaluate = Converter.GetCustomUnits().Evaluator();
    return FCustomUnitsFile->Load(Converter, Evaluate);
}

bool TGeneralDM::ApplyCustomUnits(const TZarnCustomUnits& Units, QString* Error) {
    // Favourites and recent conversions name units by index: they follow the units.
    const TZarnPreferences::TCustomUnitKeys Before = Preferences.CustomUnitKeys();
    Converter.SetCustomUnits(Units);
    Preferences.FollowCustomUnits(Before);
    std::string Why;
    if (FCustomUnitsFile->Save(Converter, &Why)) return true;
    if (Error) *Error = QStr(Why);
    return false;
}

QString DisplayFontFamily(const std::string& Stored) {
    const QString Family = QStr(Stored);
    // Each question to the font database is a font-configuration lookup, and every window
    // asks as it starts: the answers are remembered for the run.
    static QHash<QString, QString> Answers;
    if (const auto It = Answers.constFind(Family); It != Answers.constEnd()) return *It;
    const QString Shown = !Family.isEmpty() && QFontDatabase::hasFamily(Family)
                              ? Family
                              : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    Answers.insert(Family, Shown);
    return Shown;
}

QFont PreferenceFont(const zarn::TZarnPrefValues& P) {
    QFont Font(DisplayFontFamily(P.Font));
    if (P.FontSize > 0) Font.setPointSize(P.FontSize);
    return Font;
}

QFont HeadingFont(const QFont& Base) {
    QFont Heading = Base;
    Heading.setBold(true);
    Heading.setPointSize(Base.pointSize() + 2);
    return Heading;
}

void ApplyHintsAndFont(QWidget& Window, const zarn::TZarnPrefValues& P) {
    ShowHints(Window, P.HintsShown());
    Window.setFont(PreferenceFont(P));
}
