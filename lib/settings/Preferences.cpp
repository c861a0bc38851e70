#include "settings/Preferences.h"

#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"
#include "foundation/DateTexts.h"
#include "foundation/TextUtils.h"
#include "platform/Folders.h"
#include "settings/StoreCtrl.h"

#include <filesystem>

namespace zarn {

namespace {

// "Last Update" is written year first (YYYYMMDD) whatever the regional date order, so it is
// read year first too; the regional reader would take 20261213 as day 20 of month 26.
TZarnDateTime ReadCompactDate(const std::string& Text) {
    if (Text.size() == 8 && Text.find_first_not_of("0123456789") == std::string::npos) {
        TZarnDateTime Date = 0;
        if (TryEncodeDate(std::stoi(Text.substr(0, 4)), std::stoi(Text.substr(4, 2)),
                          std::stoi(Text.substr(6, 2)), Date))
            return Date;
    }
    return ReadDate(Text, TZarnYearImplied::yiCutOff);
}

} // namespace

TZarnSettingsLocation SettingsLocation(bool CreateFolder) {
    TZarnSettingsLocation L;
#ifdef KALVINOR_PORTABLE
    L.Folder = ExecutableFolder();
    L.Prefix = "tarn";
#else
    std::string Config = ConfigFolder();
    L.Folder = Config.empty() ? ExecutableFolder() : Config + "/TarnCalcs";
    L.Prefix = LoggedOnUserName();
    if (L.Prefix.empty()) L.Prefix = "Tarn";
#endif
    if (CreateFolder) {
        std::error_code Ec;
        std::filesystem::create_directories(L.Folder, Ec);
    }
    L.File = L.Folder + "/" + L.Prefix + "-conv.cfg";
    return L;
}

TZarnPreferences::TZarnPreferences(TZarnStoreCtrl& Store, TZarnUnitConversion& Converter,
                                   TZarnFormatter& Formatter, TZarnCalculator& Calculator,
                                   IZarnPasswordVault* Vault)
    : ScrambleKey(DefaultScrambleKey), FStore(Store), FConverter(Converter), FFormatter(Formatter),
      FCalculator(Calculator), FVault(Vault ? Vault : &FSessionVault) {}

std::string TZarnPreferences::ProxyPassword() const {
    return FVault->Load();
}

bool TZarnPreferences::SetProxyPassword(const std::string& Password) {
    return FVault->Store(Password);
}

bool TZarnPreferences::PasswordPersistent() const {
    return FVault->Persistent();
}

void TZarnPreferences::LoadPreferences() {
    TZarnStoreCtrl& S = FStore;
    TZarnPrefValues& V = Values;
    TZarnFloatSection& F = *FFormatter.GetFloatSettings();
    S.SetIniSection("Defaults");

    V.Language = S.ReadInteger("Language", V.Language);
    V.HintState = S.ReadInteger("Hint State", V.HintState);
    V.ModulesCollapsed = S.ReadBoolean("Modules Collapsed", V.ModulesCollapsed);
    V.HideMCM = S.ReadBoolean("Hide MCM", V.HideMCM);
    V.ShowAbbrev = S.ReadBoolean("Show Abbrev", V.ShowAbbrev);
    V.WindowState = S.ReadInteger("Window State", V.WindowState);
    V.WindowLeft = S.ReadInteger("Window Left", V.WindowLeft);
    V.WindowTop = S.ReadInteger("Window Top", V.WindowTop);
    V.WindowWidth = S.ReadInteger("Window Width", V.WindowWidth);
    V.WindowHeight = S.ReadInteger("Window Height", V.WindowHeight);
    V.WindowStyle = S.ReadInteger("Window Style", V.WindowStyle);
    V.Font = S.ReadString("Font", V.Font);
    V.FontSize = S.ReadInteger("FontSize", V.FontSize);
    V.NavBarSplitter = S.ReadInteger("NavBar Splitter", V.NavBarSplitter);
    V.ReadOnlyColor = S.ReadInteger("Read Only Color", V.ReadOnlyColor);
    V.OnFocusColor = S.ReadInteger("On Focus Color", V.OnFocusColor);
    V.HotColor = S.ReadInteger("Hot Color", V.HotColor);
    V.MeasurementsIndex = S.ReadInteger("Measurements Index", V.MeasurementsIndex);
    V.FromListIndex = S.ReadInteger("From List Index", V.FromListIndex);
    V.ToListIndex = S.ReadInteger("To List Index", V.ToListIndex);
    F.SetTrimTrailingZeroes(S.ReadBoolean("Trim Trailing Zeroes", F.GetTrimTrailingZeroes()));
    F.SetLeadingZeroes(S.ReadBoolean("Leading Zeroes", F.GetLeadingZeroes()));
    F.SetShowThousands(S.ReadBoolean("Show Thousands", F.GetShowThousands()));
    F.SetLakhFormatting(S.ReadBoolean("Lakh Formatting", F.GetLakhFormatting()));
    F.SetDecimalPlaces(S.ReadInteger("Decimal Places", F.GetDecimalPlaces()));
    FCalculator.SetDecimalPlaces(static_cast<std::uint8_t>(F.GetDecimalPlaces()));
    FCalculator.SetRadians(S.ReadBoolean("Radians", true));
    FCalculator.SetMemory(S.ReadExtended("Memory", FCalculator.GetMemory()));
    FCalculator.SetPrefixFunctions(S.ReadBoolean("Prefix Functions", true));
    FCalculator.SetPrecedence(S.ReadBoolean("Precedence", true));
    F.SetSciMax(S.ReadDouble("SciMax", F.GetSciMax()));
    F.SetSciMin(S.ReadDouble("SciMin", F.GetSciMin()));
    V.PrinterFont = S.ReadString("Printer Font", V.PrinterFont);
    V.PrinterFontSize = S.ReadInteger("Printer FontSize", V.PrinterFontSize);
    V.MarginTop = S.ReadInteger("Margin Top", V.MarginTop);
    V.MarginBottom = S.ReadInteger("Margin Bottom", V.MarginBottom);
    V.MarginLeft = S.ReadInteger("Margin Left", V.MarginLeft);
    V.HideLog = S.ReadBoolean("Hide Log", V.HideLog);
    V.UpdateCheck = S.ReadBoolean("Update Check", V.UpdateCheck);
    V.LastUpdate =
        ReadCompactDate(S.ReadString("Last Update", CompactDateText(V.LastUpdate, false)));
    V.BrowserDefault = S.ReadBoolean("Browser Default", V.BrowserDefault);
    V.UseProxy = S.ReadBoolean("UseProxy", V.UseProxy);
    V.ProxyName = S.ReadString("Proxy Name", V.ProxyName);
    V.ProxyUser = S.ReadString("Proxy User", V.ProxyUser);
    // Older versions kept the password scrambled in the file; move it to the vault. The key
    // is written empty at the next save.
    ScrambleKey = S.ReadString("Password Key", ScrambleKey);
    std::string Legacy = S.ReadString("Proxy Password", "");
    if (!Legacy.empty()) FVault->Store(Scramble(Legacy, ScrambleKey));
    V.ProxyPort = S.ReadInteger("Proxy Port", V.ProxyPort);
    V.UpdateURL = S.ReadString("Update URL", V.UpdateURL);
    S.ReadCustomColors();
    LoadHiddenUnits();
}

bool TZarnPreferences::SavePreferences() {
    TZarnStoreCtrl& S = FStore;
    const TZarnPrefValues& V = Values;
    const TZarnFloatSection& F = *FFormatter.GetFloatSettings();
    S.SetIniSection("Defaults");

    S.WriteInteger("Language", V.Language);
    S.WriteInteger("Hint State", V.HintState);
    S.WriteBoolean("Modules Collapsed", V.ModulesCollapsed);
    S.WriteBoolean("Hide MCM", V.HideMCM);
    S.WriteBoolean("Show Abbrev", V.ShowAbbrev);
    S.WriteInteger("Window State", V.WindowState);
    S.WriteInteger("Window Left", V.WindowLeft);
    S.WriteInteger("Window Top", V.WindowTop);
    S.WriteInteger("Window Width", V.WindowWidth);
    S.WriteInteger("Window Height", V.WindowHeight);
    S.WriteInteger("Window Style", V.WindowStyle);
    S.WriteString("Font", V.Font);
    S.WriteInteger("FontSize", V.FontSize);
    S.WriteInteger("NavBar Splitter", V.NavBarSplitter);
    S.WriteInteger("Read Only Color", V.ReadOnlyColor);
    S.WriteInteger("On Focus Color", V.OnFocusColor);
    S.WriteInteger("Hot Color", V.HotColor);
    S.WriteInteger("Measurements Index", V.MeasurementsIndex);
    S.WriteInteger("From List Index", V.FromListIndex);
    S.WriteInteger("To List Index", V.ToListIndex);
    S.WriteInteger("Decimal Places", F.GetDecimalPlaces());
    S.WriteBoolean("Trim Trailing Zeroes", F.GetTrimTrailingZeroes());
    S.WriteBoolean("Leading Zeroes", F.GetLeadingZeroes());
    S.WriteBoolean("Show Thousands", F.GetShowThousands());
    S.WriteBoolean("Lakh Formatting", F.GetLakhFormatting());
    S.WriteBoolean("Radians", FCalculator.GetRadians());
    S.WriteExtended("Memory", FCalculator.GetMemory(), 18);
    S.WriteBoolean("Prefix Functions", FCalculator.GetPrefixFunctions());
    S.WriteBoolean("Precedence", FCalculator.GetPrecedence());
    S.WriteDouble("SciMax", F.GetSciMax(), 15);
    S.WriteDouble("SciMin", F.GetSciMin(), 15);
    S.WriteString("Printer Font", V.PrinterFont);
    S.WriteInteger("Printer FontSize", V.PrinterFontSize);
    S.WriteInteger("Margin Top", V.MarginTop);
    S.WriteInteger("Margin Bottom", V.MarginBottom);
    S.WriteInteger("Margin Left", V.MarginLeft);
    S.WriteBoolean("Hide Log", V.HideLog);
    S.WriteBoolean("Update Check", V.UpdateCheck);
    S.WriteString("Last Update", CompactDateText(V.LastUpdate, false));
    S.WriteBoolean("Browser Default", V.BrowserDefault);
    S.WriteBoolean("UseProxy", V.UseProxy);
    S.WriteString("Proxy Name", V.ProxyName);
    S.WriteString("Proxy User", V.ProxyUser);
    S.WriteString("Proxy Password", ""); // the password lives in the vault
    S.WriteInteger("Proxy Port", V.ProxyPort);
    S.WriteString("Update URL", V.UpdateURL);
    S.WriteCustomColors();
    SaveHiddenUnits();
    return S.ForceCloseStorage();
}

void TZarnPreferences::LoadHiddenUnits() {
    FStore.SetIniSection("Hidden");
    for (int M = 0; M < FConverter.GetNoMeasurements(); ++M) {
        auto Measurement = static_cast<TZarnMeasurement>(M);
        std::string Status = FStore.ReadString(
            FConverter.GetMeasurementName(Measurement, TZarnLanguage::elEnglishInt), "");
        if (!Status.empty()) FConverter.ConversionClass(Measurement).SetHiddenStatusAsStr(Status);
    }
    FStore.SetIniSection("Defaults");
}

void TZarnPreferences::SaveHiddenUnits() {
    FStore.SetIniSection("Hidden");
    for (int M = 0; M < FConverter.GetNoMeasurements(); ++M) {
        auto Measurement = static_cast<TZarnMeasurement>(M);
        FStore.WriteString(FConverter.GetMeasurementName(Measurement, TZarnLanguage::elEnglishInt),
                           FConverter.ConversionClass(Measurement).GetHiddenStatusAsStr());
    }
    FStore.SetIniSection("Defaults");
}

} // namespace zarn
