/*
 * Tests the date and time helpers on a serial day scale where 30 December 1899 is day 0 and a
 * day's fraction is its time of day. It covers encoding and decoding, the text forms of dates and
 * times, the compact yyyymmdd form, and the reader that turns digit strings into dates. The
 * fixture fixes the clock and the regional record before each test and undoes both afterwards, so
 * results depend on neither the machine's date nor its locale. A test that changes Settings must
 * call Apply for the change to take effect. Reader cases give the expected date as year, month and
 * day, and year 0 means the text must be refused.
 */
#include "foundation/DateTexts.h"
#include "platform/FormatRecord.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarn;

namespace {

using Y = TZarnYearImplied;

// Builds the expected serial day through TryEncodeDate. A refused date fails the current test,
// names the date in the message and yields 0.
TZarnDateTime Date(int Year, int Month, int Day) {
    TZarnDateTime T = 0;
    EXPECT_TRUE(TryEncodeDate(Year, Month, Day, T)) << Year << "-" << Month << "-" << Day;
    return T;
}

// Today is fixed to 15 June 2024, 10:30; the regional record is the neutral one (dd/MM/yyyy).
class DateTextsTest : public testing::Test {
protected:
    void SetUp() override {
        Settings = NeutralFormatSettings();
        Settings.ShortDateFormat = "dd/MM/yyyy";
        Settings.DateSeparator = "/";
        Settings.TwoDigitYearCenturyWindow = 50;
        Apply();
        // Pins the clock to a fixed instant so that TodayDate and the words Today, Yesterday and
        // Tomorrow do not follow the real date; TearDown clears the clock again with nullptr.
        SetDateClock([] { return Date(2024, 6, 15) + EncodeTime(10, 30, 0, 0); });
    }
    void TearDown() override {
        SetDateClock(nullptr);
        ResetSystemFormatSettings();
    }
    void Apply() { SetSystemFormatSettings(Settings); }
    TFormatSettings Settings;
};

TEST_F(DateTextsTest, SerialDaysAndCalendar) {
    // Day 0 is 30 December 1899, so 31 December is day 1 and 1 January 1900 is day 2.
    EXPECT_EQ(Date(1899, 12, 30), 0);
    EXPECT_EQ(Date(1900, 1, 1), 2);
    EXPECT_EQ(Date(2024, 6, 15), 45458);
    int Yr, Mo, Dy;
    // The fraction .75 (18:00) is dropped, because only the integer part picks the day.
    DecodeDate(45458.75, Yr, Mo, Dy);
    EXPECT_EQ(Yr * 10000 + Mo * 100 + Dy, 20240615);
    DecodeDate(-1.25, Yr, Mo, Dy); // floor: the day before day -1
    EXPECT_EQ(Yr * 10000 + Mo * 100 + Dy, 18991228);
    // Gregorian rule: 2000 is divisible by 400 and leaps, while 1900 is divisible by 100 but not
    // by 400 and does not.
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    // An out-of-range month yields 0 days rather than an error.
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
    EXPECT_EQ(TodayDate(), Date(2024, 6, 15));
}

TEST_F(DateTextsTest, DateText) {
    const TZarnDateTime T = Date(2023, 3, 5) + 0.5;
    EXPECT_EQ(DateText(T, false, false), "05/03/2023");
    // With the second argument true, day 0 prints as empty text; with false it prints as the real
    // date 30/12/1899.
    EXPECT_EQ(DateText(0, true, false), "");
    EXPECT_EQ(DateText(0.5, true, false), ""); // day 0 with a time is still day 0
    EXPECT_EQ(DateText(0, false, false), "30/12/1899");
    // With the last argument true, today, yesterday and tomorrow become words, and a time of day
    // (0.9) does not move the day; two days away falls back to the picture.
    EXPECT_EQ(DateText(Date(2024, 6, 15) + 0.9, false, true), "Today");
    EXPECT_EQ(DateText(Date(2024, 6, 14), false, true), "Yesterday");
    EXPECT_EQ(DateText(Date(2024, 6, 16), false, true), "Tomorrow");
    EXPECT_EQ(DateText(Date(2024, 6, 17), false, true), "17/06/2024");
    EXPECT_EQ(DateText(Date(2024, 6, 15), false, false), "15/06/2024");

    // The picture letters follow the record: d and M print without padding, and yy prints the last
    // two digits of the year.
    Settings.ShortDateFormat = "d.M.yy";
    Apply();
    EXPECT_EQ(DateText(T, false, false), "5.3.23");
    Settings.ShortDateFormat = "yyyy/MM/dd";
    // The separator in the output comes from DateSeparator, not from the '/' written in the
    // picture.
    Settings.DateSeparator = "-";
    Apply();
    EXPECT_EQ(DateText(T, false, false), "2023-03-05");
    Settings.ShortDateFormat = "ddd d MMM yyyy";
    Apply();
    // ddd and MMM print short day and month names; 5 March 2023 is a Sunday.
    EXPECT_EQ(DateText(T, false, false), "Sun 5 Mar 2023");
}

TEST_F(DateTextsTest, TimeTextLayoutsAndDisplays) {
    using TL = TZarnTimeLayout;
    using TD = TZarnTimeDisplay;
    // Each row gives an instant, the field layout, the hour style, whether midnight and noon may
    // become words, and the expected text.
    struct Case {
        TZarnDateTime T;
        TL Layout;
        TD Display;
        bool Words;
        const char* Text;
    };
    const TZarnDateTime D = Date(2024, 1, 1);
    // Hours are never padded. The AM/PM styles show 0 for the hour after midnight and 12 for the
    // hour after noon. Words replace only an exact midnight or noon, so 12:00:01 stays numeric
    // even in a layout that hides the seconds.
    const Case Cases[] = {
        {D + EncodeTime(9, 5, 7, 0), TL::etlHoursMins, TD::etd24Hour, false, "9:05"},
        {D + EncodeTime(9, 5, 7, 0), TL::etlHoursMinsSecs, TD::etd24Hour, false, "9:05:07"},
        {D + EncodeTime(9, 5, 7, 250), TL::etlHoursMinsSecsMSecs, TD::etd24Hour, false,
         "9:05:07.250"},
        {D + EncodeTime(23, 59, 59, 999), TL::etlHoursMinsSecsMSecs, TD::etd24Hour, false,
         "23:59:59.999"},
        {D + EncodeTime(13, 0, 0, 0), TL::etlHoursMins, TD::etdAMPM, false, "1:00PM"},
        {D + EncodeTime(13, 0, 0, 0), TL::etlHoursMins, TD::etdAMPMSpaced, false, "1:00 PM"},
        {D + EncodeTime(12, 30, 0, 0), TL::etlHoursMins, TD::etdAMPMSpaced, false, "12:30 PM"},
        {D + EncodeTime(11, 59, 0, 0), TL::etlHoursMins, TD::etdAMPMSpaced, false, "11:59 AM"},
        {D + EncodeTime(0, 15, 0, 0), TL::etlHoursMins, TD::etdAMPMSpaced, false, "0:15 AM"},
        {D, TL::etlHoursMinsSecs, TD::etd24Hour, false, "0:00:00"},
        {D, TL::etlHoursMinsSecs, TD::etd24Hour, true, "Midnight"},
        {D + 0.5, TL::etlHoursMins, TD::etdAMPMSpaced, true, "Noon"},
        {D + EncodeTime(12, 0, 1, 0), TL::etlHoursMins, TD::etd24Hour, true, "12:00"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        EXPECT_EQ(TimeText(C.T, false, C.Words, C.Layout, C.Display), C.Text);
    }
    // With the blank flag true, an exact day start prints empty even when words are asked for,
    // while one millisecond past midnight already prints.
    EXPECT_EQ(TimeText(D, true, true, TL::etlHoursMins, TD::etd24Hour), "");
    EXPECT_EQ(
        TimeText(D + EncodeTime(0, 0, 0, 1), true, false, TL::etlHoursMinsSecsMSecs, TD::etd24Hour),
        "0:00:00.001");

    // The time and decimal separators and the PM text come from the record, and 40 ms pads to
    // three digits.
    Settings.TimeSeparator = ".";
    Settings.DecimalSeparator = ",";
    Settings.TimePMString = "pm";
    Apply();
    EXPECT_EQ(TimeText(D + EncodeTime(14, 7, 3, 40), false, false, TL::etlHoursMinsSecsMSecs,
                       TD::etdAMPM),
              "2.07.03,040pm");
}

TEST_F(DateTextsTest, CompactDateText) {
    // Always eight digits: the year is padded to four and the time fraction is ignored. The blank
    // flag empties only day 0.
    EXPECT_EQ(CompactDateText(Date(2024, 3, 7) + 0.3, false), "20240307");
    EXPECT_EQ(CompactDateText(Date(987, 12, 31), false), "09871231");
    EXPECT_EQ(CompactDateText(0, true), "");
    EXPECT_EQ(CompactDateText(0, false), "18991230");
}

struct ReadCase {
    const char* Text;
    Y Rule;
    int Year, Month, Day; // 0 for no date
};

// Puts the text and the year rule into failure messages; a Year of 0 means ReadDate must return 0.
void CheckRead(const ReadCase& C) {
    SCOPED_TRACE(testing::Message() << "'" << C.Text << "' rule " << static_cast<int>(C.Rule));
    const TZarnDateTime T = ReadDate(C.Text, C.Rule);
    if (C.Year == 0) {
        EXPECT_EQ(T, 0);
        return;
    }
    EXPECT_EQ(T, Date(C.Year, C.Month, C.Day));
}

TEST_F(DateTextsTest, ReaderYearRules) {
    // Today 15 June 2024, window 50: the cut-off puts two-digit years in 1974 .. 2073.
    const ReadCase Cases[] = {
        {"010174", Y::yiCutOff, 1974, 1, 1},
        {"010173", Y::yiCutOff, 2073, 1, 1},
        {"010124", Y::yiCutOff, 2024, 1, 1},
        {"010100", Y::yiCutOff, 2000, 1, 1},
        {"010199", Y::yiCutOff, 1999, 1, 1},
        {"010124", Y::yiHistoric, 2024, 1, 1},
        {"010125", Y::yiHistoric, 1925, 1, 1},
        {"010105", Y::yiHistoric, 2005, 1, 1},
        {"010124", Y::yiFuture, 2024, 1, 1},
        {"010123", Y::yiFuture, 2123, 1, 1},
        {"010150", Y::yiFuture, 2050, 1, 1},
        {"010124", Y::yiAsIs, 24, 1, 1},
        {"0101024", Y::yiCutOff, 24, 1, 1}, // three digits are taken as they stand
        {"01011850", Y::yiFuture, 1850, 1, 1},
        // Day only: this month; the year moves for historic and future.
        {"20", Y::yiCutOff, 2024, 6, 20},
        {"20", Y::yiHistoric, 2023, 6, 20},
        {"10", Y::yiHistoric, 2024, 6, 10},
        {"10", Y::yiFuture, 2025, 6, 10},
        {"5", Y::yiAsIs, 2024, 6, 5},
        // Day and month: this year, moved by comparing with 15 June.
        {"2012", Y::yiCutOff, 2024, 12, 20},
        {"2012", Y::yiHistoric, 2023, 12, 20},
        {"0103", Y::yiFuture, 2025, 3, 1},
        {"0103", Y::yiHistoric, 2024, 3, 1},
        {"103", Y::yiCutOff, 2024, 3, 1},
        {"1506", Y::yiFuture, 2024, 6, 15},
    };
    // Historic picks the latest year not after today's (25 gives 1925, 24 gives 2024), and future
    // picks the earliest year not before it (23 gives 2123). A day alone is compared with today's
    // day 15, so 20 with historic goes to June 2023 and 10 with future to June 2025. Four digits
    // are the year as written.
    for (const ReadCase& C : Cases)
        CheckRead(C);
}

TEST_F(DateTextsTest, ReaderRejectsInvalidDates) {
    const ReadCase Cases[] = {
        {"", Y::yiCutOff, 0, 0, 0},         {"00", Y::yiCutOff, 0, 0, 0},
        {"32", Y::yiCutOff, 0, 0, 0},       {"310424", Y::yiCutOff, 0, 0, 0},
        {"290223", Y::yiCutOff, 0, 0, 0},   {"29021900", Y::yiCutOff, 0, 0, 0},
        {"1313", Y::yiCutOff, 0, 0, 0},     {"3102", Y::yiCutOff, 0, 0, 0},
        {"ab0124", Y::yiCutOff, 0, 0, 0},   {"0101ab", Y::yiCutOff, 0, 0, 0},
        {"01/01/24", Y::yiCutOff, 0, 0, 0}, {"010100", Y::yiAsIs, 0, 0, 0},
        {"01010000", Y::yiCutOff, 0, 0, 0}, {"-01010000", Y::yiCutOff, 0, 0, 0},
    };
    // Refused are a day or month of 0 or past its limit, 29 February in a non-leap year (1900
    // included), letters, separator characters, and year 0 whether written out or read as is.
    for (const ReadCase& C : Cases)
        CheckRead(C);
    // Leap days by the Gregorian rule.
    CheckRead({"290224", Y::yiCutOff, 2024, 2, 29});
    CheckRead({"29022000", Y::yiCutOff, 2000, 2, 29});
    // Spaces before and after the digits are accepted.
    CheckRead({" 311224 ", Y::yiCutOff, 2024, 12, 31});
}

TEST_F(DateTextsTest, ReaderFollowsTheRegionalOrder) {
    // With month first in the picture, the digits are read month first, and a day-first text then
    // fails because month 31 does not exist.
    Settings.ShortDateFormat = "MM/dd/yyyy";
    Apply();
    CheckRead({"12312024", Y::yiCutOff, 2024, 12, 31});
    CheckRead({"1231", Y::yiCutOff, 2024, 12, 31});
    CheckRead({"31122024", Y::yiCutOff, 0, 0, 0});
    Settings.ShortDateFormat = "yyyy-MM-dd";
    Apply();
    CheckRead({"20241231", Y::yiCutOff, 2024, 12, 31});
    // With year first in the picture, six digits read as yymmdd and four digits as month and day
    // of this year.
    CheckRead({"991231", Y::yiCutOff, 1999, 12, 31});
    CheckRead({"1231", Y::yiCutOff, 2024, 12, 31});
    // A picture without day, month or year letters: long texts year first, short ones day first.
    Settings.ShortDateFormat = "";
    Apply();
    CheckRead({"20241231", Y::yiCutOff, 2024, 12, 31});
    CheckRead({"3112", Y::yiCutOff, 2024, 12, 31});
}

TEST_F(DateTextsTest, ReaderNegativeYearsAreBeforeTheCommonEra) {
    // 44 BC is astronomical year -43.
    CheckRead({"-15030044", Y::yiCutOff, -43, 3, 15});
    CheckRead({"-010144", Y::yiCutOff, -43, 1, 1}); // no completion for era years
    // Before-era years meet the era with no year 0 between them: 31 December 1 BC is exactly one
    // day before 1 January AD 1.
    EXPECT_LT(ReadDate("-01010001", Y::yiCutOff), ReadDate("01010001", Y::yiCutOff));
    EXPECT_EQ(ReadDate("01010001", Y::yiCutOff) - ReadDate("-31120001", Y::yiCutOff), 1);
}

} // namespace
