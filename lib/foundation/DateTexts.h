#pragma once
// Date and time values, their texts in the system regional settings, and the date reader.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zarn {

// Days since 1899-12-30 (day 0), the time of day as the fraction: day = floor(T), time =
// T - floor(T). Years are proleptic Gregorian with astronomical numbering (year 0 is 1 BC).
using TZarnDateTime = double;

// The clock behind NowDateTime and TodayDate; an empty function restores the system clock
// (local time). Tests fix it.
using TZarnClock = std::function<TZarnDateTime()>;
void SetDateClock(TZarnClock Clock);
TZarnDateTime NowDateTime();
TZarnDateTime TodayDate();

bool IsLeapYear(int Year);
int DaysInMonth(int Year, int Month); // 0 for a month outside 1..12
// False (and Out untouched) for a month or day that does not exist.
bool TryEncodeDate(int Year, int Month, int Day, TZarnDateTime& Out);
void DecodeDate(TZarnDateTime T, int& Year, int& Month, int& Day);
TZarnDateTime EncodeTime(int Hour, int Minute, int Second, int MilliSecond);
// The time of day of T in whole milliseconds (0 .. 86399999).
std::int64_t TimeOfDayMSecs(TZarnDateTime T);

enum class TZarnTimeLayout { etlHoursMins, etlHoursMinsSecs, etlHoursMinsSecsMSecs };
// 24-hour, or 12-hour with the AM/PM text following directly or after one blank.
enum class TZarnTimeDisplay { etd24Hour, etdAMPM, etdAMPMSpaced };
// How a year given with two digits is completed.
enum class TZarnYearImplied { yiCutOff, yiHistoric, yiFuture, yiAsIs };

// The short date text of the day of T; "" when BlankZero and the day is 0; with UseWords
// "Today", "Yesterday" or "Tomorrow" for those days.
std::string DateText(TZarnDateTime T, bool BlankZero, bool UseWords);
// The time of day of T; "" when BlankZero and it is under 1 ms; with UseWords "Midnight" and
// "Noon" for exactly 0:00 and 12:00.
std::string TimeText(TZarnDateTime T, bool BlankZero, bool UseWords, TZarnTimeLayout Layout,
                     TZarnTimeDisplay Display);
// YYYYMMDD; "" when BlankZero and the day is 0.
std::string CompactDateText(TZarnDateTime T, bool BlankZero);
// A date written as digits in the regional day/month/year order ("150324", "1503", "15");
// a leading "-" marks a year before the common era. 0 when the text is no valid date.
TZarnDateTime ReadDate(std::string_view S, TZarnYearImplied YearRule);

} // namespace zarn
