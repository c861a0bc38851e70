#pragma once
// The data module: the single instances of the library components every window shares,
// created before any window and kept for the whole run.
#include "calculator/Calculator.h"
#include "controls/UICtrl.h"
#include "conversion/UnitConversion.h"
#include "conversion/UnitSearch.h"
#include "formatting/Formatter.h"
#include "settings/CustomUnitsFile.h"
#include "settings/Preferences.h"
#include "settings/StoreCtrl.h"

#include <QFont>
#include <QString>

class QWidget;

#include <memory>
#include <string>
#include <vector>

// Settings of the log's save dialog (the dialog itself is made when it is needed).
struct TSaveDialogSettings {
    QString Filter = QStringLiteral("Text File (*.txt)");
    QString DefaultExt = QStringLiteral("txt");
    bool ConfirmOverwrite = true;
    QString InitialDir;
};

class TGeneralDM {
public:
    // Decides the settings file (SettingsLocation) and configures every component.
    TGeneralDM();
    ~TGeneralDM();
    TGeneralDM(const TGeneralDM&) = delete;
    TGeneralDM& operator=(const TGeneralDM&) = delete;

    // Declared in destruction order: the preferences go first, the formatter last.
    zarn::TZarnFormatter DefFormatter;
    // The state colours (read-only, focus, hot) of every validated field.
    zarn::TZarnUICtrl DefUICtrl;
    zarn::TZarnUnitConversion Converter;
    // Units by what a user types, in every measurement (the global search, the filters).
    zarn::TZarnUnitLookup UnitLookup{Converter};
    zarn::TZarnUnitSearch UnitSearch{UnitLookup};
    zarn::TZarnCalculator ZarnCalculator;
    zarn::TZarnStoreCtrl StoreCtrl;
    // Outlives the preferences that use it.
    std::unique_ptr<zarn::IZarnPasswordVault> PasswordVault;
    zarn::TZarnPreferences Preferences;
    TSaveDialogSettings SaveDialog;

    const QString& SettingsFolder() const { return FSettingsFolder; }
    const QString& SettingsFile() const { return FSettingsFile; }
    // The default comment author of the log.
    const QString& DefaultAuthor() const { return FPrefix; }

    zarn::TZarnPrefValues& Prefs() { return Preferences.Values; }

    // The user's own units: their file beside the settings file, read into the converter at
    // start (what could not be read is returned, one text each), and written after a change.
    zarn::TZarnCustomUnitsFile& CustomUnitsFile() { return *FCustomUnitsFile; }
    std::vector<std::string> LoadCustomUnits();
    // Gives the converter Units and writes them to the file; false with the reason in Error
    // when the file could not be written (the units are in use all the same).
    bool ApplyCustomUnits(const zarn::TZarnCustomUnits& Units, QString* Error);

private:
    std::unique_ptr<zarn::TZarnCustomUnitsFile> FCustomUnitsFile;
    QString FSettingsFolder;
    QString FSettingsFile;
    QString FPrefix;
};

// Qt text from and to the library's UTF-8 strings.
inline QString QStr(const std::string& S) {
    return QString::fromStdString(S);
}
inline std::string StdStr(const QString& S) {
    return S.toStdString();
}

// The family windows show for the Font preference: the stored family where this machine has
// it, else the desktop's general font. The preference itself keeps what was stored (the
// default "Segoe UI" included), so the settings file does not change by being read here.
QString DisplayFontFamily(const std::string& Stored);

// The base font of every window: the preference font at the preference size.
QFont PreferenceFont(const zarn::TZarnPrefValues& P);
// The headings of windows and panels: Base in bold, two points larger.
QFont HeadingFont(const QFont& Base);

// For the small windows that keep each child's hint in its "zarnHint" property: the hints
// become tool tips while hints are on, and the window takes the preference font.
void ApplyHintsAndFont(QWidget& Window, const zarn::TZarnPrefValues& P);
