/*
 * Builds format records from the C library's locale data and keeps one process-wide record.
 * LocaleFormatSettings opens a locale with newlocale and passes it to FromLocale. FromLocale
 * starts from the neutral record and overwrites only the entries the locale fills in; the locale
 * is freed afterwards. The shared record sits in an optional guarded by a mutex.
 * SystemFormatSettings fills it on first use, and Set and Reset replace it.
 */
#include "platform/FormatRecord.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

#include <mutex>
#include <optional>

namespace zarn {

bool TFormatSettings::operator==(const TFormatSettings& O) const {
    // Eras and NormalizedLocaleName are left out, so records that differ only there compare equal.
    return CurrencyString == O.CurrencyString && CurrencyFormat == O.CurrencyFormat &&
           CurrencyDecimals == O.CurrencyDecimals && DateSeparator == O.DateSeparator &&
           TimeSeparator == O.TimeSeparator && ListSeparator == O.ListSeparator &&
           ShortDateFormat == O.ShortDateFormat && LongDateFormat == O.LongDateFormat &&
           TimeAMString == O.TimeAMString && TimePMString == O.TimePMString &&
           ShortTimeFormat == O.ShortTimeFormat && LongTimeFormat == O.LongTimeFormat &&
           ShortMonthNames == O.ShortMonthNames && LongMonthNames == O.LongMonthNames &&
           ShortDayNames == O.ShortDayNames && LongDayNames == O.LongDayNames &&
           ThousandSeparator == O.ThousandSeparator && DecimalSeparator == O.DecimalSeparator &&
           TwoDigitYearCenturyWindow == O.TwoDigitYearCenturyWindow &&
           NegCurrFormat == O.NegCurrFormat;
}

TFormatSettings NeutralFormatSettings() {
    return TFormatSettings{};
}

namespace {

// First code point of a UTF-8 text ("" stays "").
std::string FirstCodePoint(const std::string& S) {
    if (S.empty()) return S;
    auto Lead = static_cast<unsigned char>(S[0]);
    // The length comes from the lead byte alone and is clipped to S. For example, U+202F (E2 80
    // AF) has lead E2, so 3 bytes are kept.
    std::size_t Len = Lead < 0x80 ? 1 : (Lead >> 5) == 6 ? 2 : (Lead >> 4) == 14 ? 3 : 4;
    return S.substr(0, std::min(Len, S.size()));
}

// Turns a strftime picture ("%d/%m/%Y") into the picture letters of the record ("dd/MM/yyyy").
std::string PictureFromStrftime(const std::string& F, std::string* Separator) {
    std::string Out;
    for (std::size_t I = 0; I < F.size(); ++I) {
        // Literal bytes, and a '%' at the very end, are copied as they are. The first
        // non-alphanumeric literal becomes the separator, so "%d.%m.%Y" gives "dd.MM.yyyy" and
        // ".".
        if (F[I] != '%' || I + 1 >= F.size()) {
            Out += F[I];
            if (Separator && Separator->empty() && !std::isalnum(static_cast<unsigned char>(F[I])))
                *Separator = std::string(1, F[I]);
            continue;
        }
        char C = F[++I];
        // The E and O modifiers and the '-' flag are skipped, so "%-d" reads as "%d". A conversion
        // with no case below adds nothing.
        if (C == 'E' || C == 'O' || C == '-') {
            if (I + 1 >= F.size()) break;
            C = F[++I];
        }
        switch (C) {
        case 'd':
            Out += "dd";
            break;
        case 'e':
            Out += "d";
            break;
        case 'm':
            Out += "MM";
            break;
        case 'b':
        case 'h':
            Out += "MMM";
            break;
        case 'B':
            Out += "MMMM";
            break;
        case 'y':
            Out += "yy";
            break;
        case 'Y':
        case 'C':
            Out += "yyyy";
            break;
        case 'a':
            Out += "ddd";
            break;
        case 'A':
            Out += "dddd";
            break;
        case 'H':
            Out += "hh";
            break;
        case 'I':
        case 'l':
            Out += "h";
            break;
        case 'M':
            Out += "nn";
            break;
        case 'S':
            Out += "ss";
            break;
        case 'p':
            Out += "AMPM";
            break;
        case 'D':
            Out += "MM/dd/yy";
            break;
        case 'T':
            Out += "hh:nn:ss";
            break;
        case 'R':
            Out += "hh:nn";
            break;
        case '%':
            Out += '%';
            break;
        default:
            break;
        }
    }
    return Out;
}

TFormatSettings FromLocale(locale_t Loc, const std::string& Name) {
    TFormatSettings R = NeutralFormatSettings();
    // Each item is copied into a std::string at once, because the text belongs to Loc and the
    // caller frees Loc afterwards.
    auto Info = [Loc](nl_item Item) { return std::string(nl_langinfo_l(Item, Loc)); };
    std::string Dec = FirstCodePoint(Info(RADIXCHAR));
    std::string Thou = FirstCodePoint(Info(THOUSEP));
    if (!Dec.empty()) R.DecimalSeparator = Dec;
    // The C locale has no group separator; keep grouping visible with "," (or "." when the
    // decimal separator is already ",").
    const bool CommaDecimal = R.DecimalSeparator == ",";
    // Example: a locale with "," decimals and no group separator gets "." for groups and ";" for
    // lists. The C locale gets "," for both.
    if (Thou.empty()) Thou = std::string(1, CommaDecimal ? '.' : ',');
    R.ThousandSeparator = Thou;
    R.ListSeparator = std::string(1, CommaDecimal ? ';' : ',');

    std::string DateSep;
    std::string DFmt = Info(D_FMT);
    if (!DFmt.empty()) {
        R.ShortDateFormat = PictureFromStrftime(DFmt, &DateSep);
        if (!DateSep.empty()) R.DateSeparator = DateSep;
    }
    std::string TFmt = Info(T_FMT);
    if (!TFmt.empty()) {
        std::string TimeSep;
        R.LongTimeFormat = PictureFromStrftime(TFmt, &TimeSep);
        if (!TimeSep.empty()) R.TimeSeparator = TimeSep;
        // The short time picture is built from the separator, giving "hh:nn" for ":", and only
        // when T_FMT is non-empty. LongDateFormat is never taken from the locale.
        R.ShortTimeFormat = "hh";
        R.ShortTimeFormat.append(R.TimeSeparator).append("nn");
    }
    std::string Am = Info(AM_STR), Pm = Info(PM_STR);
    if (!Am.empty()) R.TimeAMString = Am;
    if (!Pm.empty()) R.TimePMString = Pm;
    // Relies on the nl_item values after ABMON_1, MON_1, ABDAY_1 and DAY_1 being consecutive.
    // ABDAY_1 is Sunday, which matches the record's Sunday-first arrays.
    for (int I = 0; I < 12; ++I) {
        std::string S = Info(ABMON_1 + I), L = Info(MON_1 + I);
        if (!S.empty()) R.ShortMonthNames[I] = S;
        if (!L.empty()) R.LongMonthNames[I] = L;
    }
    for (int I = 0; I < 7; ++I) {
        std::string S = Info(ABDAY_1 + I), L = Info(DAY_1 + I);
        if (!S.empty()) R.ShortDayNames[I] = S;
        if (!L.empty()) R.LongDayNames[I] = L;
    }
    // CRNCYSTR: "-$" symbol before, "+$" after, ".$" replaces the radix.
    std::string Cur = Info(CRNCYSTR);
    // An empty string or a lone sign leaves the neutral currency. "+kr" gives "kr" with format 3;
    // any other sign gives format 0.
    if (Cur.size() > 1) {
        R.CurrencyString = Cur.substr(1);
        R.CurrencyFormat = Cur[0] == '+' ? 3 : 0;
    }
    R.NormalizedLocaleName = Name;
    return R;
}

std::mutex GSystemMutex;
std::optional<TFormatSettings> GSystem;

TFormatSettings UserLocaleSettings() {
    const char* Env = nullptr;
    // Takes the first non-empty of LC_ALL, LC_NUMERIC and LANG. Passing "C" rather than "" keeps
    // LocaleFormatSettings from calling back here.
    for (const char* Var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        Env = std::getenv(Var);
        if (Env && *Env) break;
        Env = nullptr;
    }
    return LocaleFormatSettings(Env ? Env : "C");
}

} // namespace

TFormatSettings LocaleFormatSettings(const std::string& LocaleName) {
    if (LocaleName.empty()) return UserLocaleSettings();
    locale_t Loc = newlocale(LC_ALL_MASK, LocaleName.c_str(), static_cast<locale_t>(nullptr));
    // An unknown name gives the neutral record but keeps the requested name.
    if (!Loc) {
        TFormatSettings R = NeutralFormatSettings();
        R.NormalizedLocaleName = LocaleName;
        return R;
    }
    TFormatSettings R = FromLocale(Loc, LocaleName);
    freelocale(Loc);
    return R;
}

const TFormatSettings& SystemFormatSettings() {
    std::lock_guard Lock(GSystemMutex);
    // The returned reference points at the shared record, so a later Set or Reset changes what it
    // shows.
    if (!GSystem) GSystem = UserLocaleSettings();
    return *GSystem;
}

void SetSystemFormatSettings(const TFormatSettings& Settings) {
    std::lock_guard Lock(GSystemMutex);
    GSystem = Settings;
}

void ResetSystemFormatSettings() {
    std::lock_guard Lock(GSystemMutex);
    GSystem = UserLocaleSettings();
}

} // namespace zarn
