/*
 * Converts between serial day values and calendar dates, reads the current time through a
 * replaceable clock, and turns dates and times into text and back. Calendar math runs on whole day
 * counts: DaysFromCivil and CivilFromDays map proleptic Gregorian dates to days from 1970-01-01.
 * SerialEpoch shifts those counts so that day 0 is 1899-12-30. The day-based functions here reach
 * the day through DayNumber, so they share its handling of NaN and its clamping. The texts follow
 * the picture, names and separators of SystemFormatSettings, and ReadDate takes its field order
 * from the same short date picture.
 */
#include "foundation/DateTexts.h"

#include "foundation/GlobalStrings.h"
#include "foundation/TextUtils.h"
#include "platform/FormatRecord.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zarn {

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date (astronomical years).
std::int64_t DaysFromCivil(std::int64_t Y, int M, int D) {
    // Years are counted from March, so the leap day ends the year and January and February belong
    // to the previous year. Example 1970-01-01: Y becomes 1969, Era 4, YoE 369, DoY 306 and DoE
    // 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    Y -= M <= 2;
    // Floors the division by 400 for negative years, because C++ division truncates toward zero.
    // 146097 is the number of days in 400 Gregorian years.
    const std::int64_t Era = (Y >= 0 ? Y : Y - 399) / 400;
    const std::int64_t YoE = Y - Era * 400;
    const std::int64_t DoY = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    const std::int64_t DoE = YoE * 365 + YoE / 4 - YoE / 100 + DoY;
    return Era * 146097 + DoE - 719468;
}

void CivilFromDays(std::int64_t Z, int& Y, int& M, int& D) {
    // This inverts DaysFromCivil. Adding 719468 moves the origin back to the March-based era
    // start, and the Era line floors the division for negative counts. Z = 0 returns 1970-01-01.
    Z += 719468;
    const std::int64_t Era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const std::int64_t DoE = Z - Era * 146097;
    // The three subtracted terms remove the leap days, so each year of the era counts 365 days
    // when dividing.
    const std::int64_t YoE = (DoE - DoE / 1460 + DoE / 36524 - DoE / 146096) / 365;
    const std::int64_t DoY = DoE - (365 * YoE + YoE / 4 - YoE / 100);
    const std::int64_t MP = (5 * DoY + 2) / 153;
    D = static_cast<int>(DoY - (153 * MP + 2) / 5 + 1);
    M = static_cast<int>(MP < 10 ? MP + 3 : MP - 9);
    Y = static_cast<int>(YoE + Era * 400 + (M <= 2));
}

// The day count of 1899-12-30 from 1970-01-01, which is negative. Subtracting it makes that date
// serial day 0, and adding it back gives the civil day count.
const std::int64_t SerialEpoch = DaysFromCivil(1899, 12, 30);

// Serial values beyond about 27 million years are not dates; clamp before converting.
std::int64_t DayNumber(TZarnDateTime T) {
    // NaN and infinities give day 0, which is 1899-12-30.
    if (!std::isfinite(T)) return 0;
    const double F = std::floor(T);
    if (F > 1e10) return static_cast<std::int64_t>(1e10);
    if (F < -1e10) return static_cast<std::int64_t>(-1e10);
    return static_cast<std::int64_t>(F);
}

TZarnDateTime SystemNow() {
    using namespace std::chrono;
    // localtime_r only sees whole seconds, so the milliseconds are taken from the same time point.
    // This keeps both parts of the result consistent.
    const auto Now = system_clock::now();
    const std::time_t Secs = system_clock::to_time_t(Now);
    std::tm Local{};
    localtime_r(&Secs, &Local);
    const auto Ms = duration_cast<milliseconds>(Now.time_since_epoch()).count() % 1000;
    const std::int64_t Day =
        DaysFromCivil(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday) - SerialEpoch;
    return static_cast<double>(Day) +
           EncodeTime(Local.tm_hour, Local.tm_min, Local.tm_sec, static_cast<int>(Ms));
}

TZarnClock& ClockSlot() {
    // A function-local static. It stays empty until SetDateClock is called, and while it is empty
    // NowDateTime falls back to the system clock.
    static TZarnClock Clock;
    return Clock;
}

std::string Digits(std::int64_t V, int Width) {
    // Pads the magnitude and puts the sign before the zeros: Digits(-5, 3) gives "-005", and
    // Digits(123, 2) keeps "123".
    std::string S = std::to_string(V < 0 ? -V : V);
    if (static_cast<int>(S.size()) < Width) S.insert(0, Width - S.size(), '0');
    return V < 0 ? "-" + S : S;
}

// Years at or below 0 are shown in the common-era form with a leading "-" (0 -> -1).
std::int64_t ShownYear(int Year) {
    // Year -1 gives -2, because astronomical year 1 - n is n BC.
    return Year > 0 ? Year : -(1 - static_cast<std::int64_t>(Year));
}

std::string FormatDate(TZarnDateTime T, const TFormatSettings& FS) {
    int Y, M, D;
    DecodeDate(T, Y, M, D);
    const std::int64_t Day = DayNumber(T);
    // C++ % keeps the sign of a negative day, so 7 is added before the second %: day -8 gives -2
    // and then 5. The result indexes the day-name arrays with 0 for Sunday (day 1 gives 0).
    const int WeekDay = static_cast<int>(((Day + 6) % 7 + 7) % 7); // day 0 was a Saturday
    const std::string& P = FS.ShortDateFormat;
    std::string Out;
    for (std::size_t I = 0; I < P.size();) {
        const char C = P[I];
        // Text inside single or double quotes is copied without the quotes. An unclosed quote
        // takes the rest of the picture.
        if (C == '\'' || C == '"') {
            const std::size_t End = P.find(C, I + 1);
            const std::size_t Stop = End == std::string::npos ? P.size() : End;
            Out.append(P, I + 1, Stop - I - 1);
            I = Stop + 1;
            continue;
        }
        // Setting bit 0x20 lowers an ASCII capital, so "D", "M" and "Y" count like their
        // lower-case forms.
        const char L = static_cast<char>(C | 0x20);
        if (L == 'd' || L == 'm' || L == 'y') {
            std::size_t N = 1;
            // The length of the run picks the form: 1 gives the plain number, 2 a zero-padded
            // number, 3 the short name and 4 or more the long name. A year run of up to 2 gives
            // two digits; a longer run gives four.
            while (I + N < P.size() && static_cast<char>(P[I + N] | 0x20) == L)
                ++N;
            I += N;
            // With "dd/mm/yyyy" and 5 March 2024 the output is "05", separator, "03", separator,
            // "2024"; "yy" would give "24".
            if (L == 'd')
                Out += N == 1   ? Digits(D, 1)
                       : N == 2 ? Digits(D, 2)
                       : N == 3 ? FS.ShortDayNames[WeekDay]
                                : FS.LongDayNames[WeekDay];
            else if (L == 'm')
                Out += N == 1   ? Digits(M, 1)
                       : N == 2 ? Digits(M, 2)
                       : N == 3 ? FS.ShortMonthNames[M - 1]
                                : FS.LongMonthNames[M - 1];
            else
                Out += N <= 2 ? Digits(((ShownYear(Y) % 100) + 100) % 100, 2)
                              : Digits(ShownYear(Y), 4);
            continue;
        }
        // Only '/' is replaced by the regional separator; every other character passes through
        // unchanged.
        if (C == '/')
            Out += FS.DateSeparator;
        else
            Out += C;
        ++I;
    }
    return Out;
}

// The small integer reader of date parts: digits only (blanks around allowed); -1 for an
// unreadable part, which then fails the date check (read as 0, a two-digit year would pass).
int ReadPart(std::u32string_view Part) {
    std::size_t B = 0, E = Part.size();
    while (B < E && Part[B] == U' ')
        ++B;
    while (E > B && Part[E - 1] == U' ')
        --E;
    // An empty part, or one longer than 6 characters, is unreadable. The 6-character limit keeps V
    // at most 999999, within int.
    if (B == E || E - B > 6) return -1;
    int V = 0;
    for (std::size_t I = B; I < E; ++I) {
        if (Part[I] < U'0' || Part[I] > U'9') return -1;
        V = V * 10 + static_cast<int>(Part[I] - U'0');
    }
    return V;
}

enum class TOrder { Day, Month, Year, None };

TOrder DateOrder(const std::string& Picture) {
    for (char C : Picture) {
        // The first day, month or year letter of the picture decides the order, in either case.
        // 'e' counts as a year letter.
        switch (C | 0x20) {
        case 'd':
            return TOrder::Day;
        case 'm':
            return TOrder::Month;
        case 'y':
        case 'e':
            return TOrder::Year;
        default:
            break;
        }
    }
    return TOrder::None;
}

int Mod100(int V) {
    return ((V % 100) + 100) % 100;
}

int CompleteYear(int V, int Current, TZarnYearImplied Rule, int Window) {
    // Century is Current rounded down to a multiple of 100, so 2024 gives 2000. Mod100 keeps the
    // remainder in 0..99 even for negative years.
    const int Century = Current - Mod100(Current);
    switch (Rule) {
    case TZarnYearImplied::yiCutOff: {
        int Y = Century + V;
        // Example with Current 2024 and Window 50: the cut-off is 74, so 74..99 give 1974..1999
        // and 00..73 give 2000..2073.
        if (V >= Mod100(Current - Window)) Y -= 100;
        return Y;
    }
    case TZarnYearImplied::yiHistoric:
        // With Current 2024, 24 gives 2024 but 25 gives 1925, because a two-digit year later than
        // this one moves back a century.
        return Century + V - (V > Mod100(Current) ? 100 : 0);
    case TZarnYearImplied::yiFuture:
        // With Current 2024, 23 gives 2123, and 24..99 stay in 2024..2099.
        return Century + V + (V < Mod100(Current) ? 100 : 0);
    // yiAsIs keeps the digits as the year itself, so "24" means year 24.
    case TZarnYearImplied::yiAsIs:
        break;
    }
    return V;
}

} // namespace

void SetDateClock(TZarnClock Clock) {
    ClockSlot() = std::move(Clock);
}

TZarnDateTime NowDateTime() {
    // An empty std::function converts to false, which selects SystemNow.
    return ClockSlot() ? ClockSlot()() : SystemNow();
}

TZarnDateTime TodayDate() {
    // Floors through DayNumber, so the time of day is dropped and the result is the whole serial
    // day.
    return static_cast<double>(DayNumber(NowDateTime()));
}

bool IsLeapYear(int Year) {
    // This also holds for astronomical years. Year 0 is a multiple of 400 and so is leap. Year -4
    // is leap because -4 % 100 is -4, not 0.
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int DaysInMonth(int Year, int Month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Days[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

bool TryEncodeDate(int Year, int Month, int Day, TZarnDateTime& Out) {
    if (Year < -1000000 || Year > 1000000) return false;
    // DaysInMonth returns 0 for a month outside 1..12, so this one test also rejects the month.
    // 2023-02-29 fails and 2024-02-29 passes.
    if (Day < 1 || Day > DaysInMonth(Year, Month)) return false;
    Out = static_cast<double>(DaysFromCivil(Year, Month, Day) - SerialEpoch);
    return true;
}

void DecodeDate(TZarnDateTime T, int& Year, int& Month, int& Day) {
    // Goes through DayNumber, so NaN decodes to 1899-12-30 and the time of day is ignored.
    CivilFromDays(DayNumber(T) + SerialEpoch, Year, Month, Day);
}

TZarnDateTime EncodeTime(int Hour, int Minute, int Second, int MilliSecond) {
    // There is no range check. 12:00:00.000 gives 0.5, and 25:00 gives a value above 1 that
    // carries into the next day.
    return ((Hour * 60.0 + Minute) * 60.0 + Second + MilliSecond / 1000.0) / 86400.0;
}

std::int64_t TimeOfDayMSecs(TZarnDateTime T) {
    if (!std::isfinite(T)) return 0;
    // The fraction is taken after flooring, so a negative T such as -0.25 has the fraction 0.75,
    // which is 18:00.
    const double Ms = std::round((T - std::floor(T)) * MSecsPerDay);
    // A fraction so close to 1 that it rounds to 86400000 is held at 86399999 instead of rolling
    // into the next day.
    return Ms >= MSecsPerDay ? MSecsPerDay - 1 : static_cast<std::int64_t>(Ms);
}

std::string DateText(TZarnDateTime T, bool BlankZero, bool UseWords) {
    const std::int64_t Day = DayNumber(T);
    // Day 0 covers every T in [0, 1), so any time on 1899-12-30 is blanked.
    if (BlankZero && Day == 0) return "";
    if (UseWords) {
        // Whole days are compared against the clock, so the words ignore the time of day of both
        // values.
        const std::int64_t Today = DayNumber(NowDateTime());
        if (Day == Today) return GlobalText(TZarnResGlobal::egtToday);
        if (Day == Today - 1) return GlobalText(TZarnResGlobal::egtYesterday);
        if (Day == Today + 1) return GlobalText(TZarnResGlobal::egtTomorrow);
    }
    return FormatDate(T, SystemFormatSettings());
}

std::string TimeText(TZarnDateTime T, bool BlankZero, bool UseWords, TZarnTimeLayout Layout,
                     TZarnTimeDisplay Display) {
    const double Fraction = std::isfinite(T) ? T - std::floor(T) : 0;
    // The blank test uses the raw fraction before rounding. A fraction that is not blanked can
    // still round to 0 ms below.
    if (BlankZero && Fraction * MSecsPerDay < 1) return "";
    const std::int64_t Ms = TimeOfDayMSecs(T);
    if (UseWords && Ms == 0) return GlobalText(TZarnResGlobal::egtMidnight);
    // Noon is 43200000 ms, half of MSecsPerDay.
    if (UseWords && Ms == MSecsPerDay / 2) return GlobalText(TZarnResGlobal::egtNoon);

    const TFormatSettings& FS = SystemFormatSettings();
    std::int64_t Hour = Ms / 3600000;
    const std::int64_t Minute = Ms / 60000 % 60, Second = Ms / 1000 % 60, Milli = Ms % 1000;
    std::string Suffix;
    if (Display != TZarnTimeDisplay::etd24Hour) {
        Suffix = Hour >= 12 ? FS.TimePMString : FS.TimeAMString;
        // Hours 12..23 get the PM text and hours 13..23 drop by 12. So 12 stays 12 with PM, and 0
        // stays 0 with AM.
        if (Hour > 12) Hour -= 12;
        if (Display == TZarnTimeDisplay::etdAMPMSpaced) Suffix.insert(0, " ");
    }
    // The hour is not padded. Example: 13:05:09.007 with all three parts, etdAMPMSpaced, ':' and
    // '.' as separators and "PM" as the PM text gives "1:05:09.007 PM".
    std::string Out = Digits(Hour, 1) + FS.TimeSeparator + Digits(Minute, 2);
    if (Layout != TZarnTimeLayout::etlHoursMins) Out += FS.TimeSeparator + Digits(Second, 2);
    if (Layout == TZarnTimeLayout::etlHoursMinsSecsMSecs)
        Out += FS.DecimalSeparator + Digits(Milli, 3);
    return Out + Suffix;
}

std::string CompactDateText(TZarnDateTime T, bool BlankZero) {
    // 15 March 2024 gives "20240315"; a shown year of -45 gives "-0045" ahead of the month and
    // day.
    if (BlankZero && DayNumber(T) == 0) return "";
    int Y, M, D;
    DecodeDate(T, Y, M, D);
    return Digits(ShownYear(Y), 4) + Digits(M, 2) + Digits(D, 2);
}

TZarnDateTime ReadDate(std::string_view S, TZarnYearImplied YearRule) {
    // Decoding to UTF-32 makes N count characters rather than bytes, so the length tests below see
    // one unit per character.
    std::u32string Text = Utf8Decode(TrimBlanks(S));
    const bool Negative = !Text.empty() && Text[0] == U'-';
    // The minus is remembered and removed; only the branch for five or more characters reads it.
    if (Negative) Text.erase(0, 1);
    const std::size_t N = Text.size();
    // Empty text, or a lone "-", gives 0.
    if (N == 0) return 0;

    const TFormatSettings& FS = SystemFormatSettings();
    const TOrder Order = DateOrder(FS.ShortDateFormat);
    int TodayY, TodayM, TodayD;
    // Today supplies the fields the text leaves out, and it is read through the current clock.
    DecodeDate(TodayDate(), TodayY, TodayM, TodayD);
    const std::u32string_view V(Text);

    int Year = TodayY, Month = TodayM, Day;
    // The text is the day only; the month and year come from today. YearRule moves the year by one
    // when the day lies after today's day (yiHistoric) or before it (yiFuture).
    if (N <= 2) {
        Day = ReadPart(V);
        if (YearRule == TZarnYearImplied::yiHistoric && TodayD < Day) --Year;
        if (YearRule == TZarnYearImplied::yiFuture && Day < TodayD) ++Year;
    } else if (N <= 4) {
        const std::u32string_view First = V.substr(0, N - 2), Last = V.substr(N - 2);
        const bool DayFirst = Order == TOrder::Day || Order == TOrder::None;
        Day = ReadPart(DayFirst ? First : Last);
        Month = ReadPart(DayFirst ? Last : First);
        const bool Later = Month > TodayM || (Month == TodayM && Day > TodayD);
        const bool Earlier = Month < TodayM || (Month == TodayM && Day < TodayD);
        if (YearRule == TZarnYearImplied::yiHistoric && Later) --Year;
        if (YearRule == TZarnYearImplied::yiFuture && Earlier) ++Year;
    } else {
        std::u32string_view YearText;
        // Day and month orders take the first four characters as the pair and the rest as the
        // year. A year-first or unknown order puts the year first and the day last. Day-first
        // "150324" reads 15, 03 and "24"; year-first "20240315" reads 2024-03-15.
        if (Order == TOrder::Day) {
            Day = ReadPart(V.substr(0, 2));
            Month = ReadPart(V.substr(2, 2));
            YearText = V.substr(4);
        } else if (Order == TOrder::Month) {
            Month = ReadPart(V.substr(0, 2));
            Day = ReadPart(V.substr(2, 2));
            YearText = V.substr(4);
        } else {
            Day = ReadPart(V.substr(N - 2));
            Month = ReadPart(V.substr(N - 4, 2));
            YearText = V.substr(0, N - 4);
        }
        // A year part that is not all digits, or is longer than 6 characters, ends the read with
        // 0.
        const int Given = ReadPart(YearText);
        if (Given < 0) return 0;
        // A year part of "44" with the minus gives astronomical -43, and a negative year is never
        // completed from two digits. Years of three or more digits are taken as given, so "024" is
        // year 24.
        if (Negative)
            Year = 1 - Given; // n BC is astronomical year 1 - n
        else if (YearText.size() < 3)
            Year = CompleteYear(Given, TodayY, YearRule, FS.TwoDigitYearCenturyWindow);
        else
            Year = Given;
        // There is no year 0 of either era.
        if (Negative ? Given == 0 : Year <= 0) return 0;
    }
    TZarnDateTime Result = 0;
    // A day or month of -1 from ReadPart fails here too, as does a day beyond the month's length.
    if (!TryEncodeDate(Year, Month, Day, Result)) return 0;
    return Result;
}

} // namespace zarn
