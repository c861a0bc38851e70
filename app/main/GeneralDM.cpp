#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "services/KeychainVault.h"

#include "platform/Folders.h"

#include <QDir>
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
    ZarnCalculator.SetFormatter(&DefFormatter);
    ZarnCalculator.SetDisplayFont("Arial");
    ZarnCalculator.SetCalculatorType(TZarnCalculatorType::ctScientific);
    // Fields under the mouse take the hot colour of the preferences.
    DefUICtrl.SetShowHotTracking(true);

    const TZarnSettingsLocation Location = SettingsLocation(true);
    FSettingsFolder = QStr(Location.Folder);
    FSettingsFile = QStr(Location.File);
    FPrefix = QStr(Location.Prefix);
    UseSettingsFile(StoreCtrl, Location.File);

    QString Docs = QStr(DocumentsFolder());
    if (Docs.isEmpty()) Docs = QStr(ExecutableFolder());
    if (!Docs.isEmpty() && !Docs.endsWith(QLatin1Char('/'))) Docs += QLatin1Char('/');
    SaveDialog.InitialDir = Docs;
}

TGeneralDM::~TGeneralDM() {
    // Closing the store writes what is still buffered.
    StoreCtrl.CloseStorage();
}

void ApplyHintsAndFont(QWidget& Window, const zarn::TZarnPrefValues& P) {
    ShowHints(Window, P.HintsShown());
    Window.setFont(PreferenceFont(P));
}
