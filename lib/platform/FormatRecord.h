#pragma once
// The regional record of separators, currency and date pictures, and the process-wide copy
// of the user's locale that every text without a formatter of its own follows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarn {

struct TFormatSettings {
    std::string CurrencyString = "$";
    std::uint8_t CurrencyFormat = 0;
    std::uint8_t CurrencyDecimals = 2;
    // Separators are strings of one code point (locales use U+00A0 and U+202F).
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string ListSeparator = ",";
    std::string ShortDateFormat = "dd/MM/yyyy";
    std::string LongDateFormat = "dddd, d MMMM yyyy";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string ShortTimeFormat = "hh:mm";
    std::string LongTimeFormat = "hh:mm:ss";
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    std::vector<std::string> Eras; // carried, never compared
    std::string ThousandSeparator = ",";
    std::string DecimalSeparator = ".";
    std::uint16_t TwoDigitYearCenturyWindow = 50;
    std::uint8_t NegCurrFormat = 1;
    std::string NormalizedLocaleName; // carried, never compared

    // All fields but the era table and the locale name, compared exactly.
    bool operator==(const TFormatSettings& Other) const;
    bool operator!=(const TFormatSettings& Other) const { return !(*this == Other); }
};

// The neutral record: "." decimals, "," groups, day/month/year dates, 24-hour time.
TFormatSettings NeutralFormatSettings();

// The record of a named locale ("de_DE.UTF-8", "en_US"), read from the C library's locale
// data; an unknown name gives the neutral record. The empty name means the user's locale.
TFormatSettings LocaleFormatSettings(const std::string& LocaleName);

// The process-wide system regional settings. Filled from the user's locale on first use;
// SetSystemFormatSettings replaces them (the application may fill them from its toolkit,
// tests fix them).
const TFormatSettings& SystemFormatSettings();
void SetSystemFormatSettings(const TFormatSettings& Settings);
void ResetSystemFormatSettings(); // back to the user's locale

} // namespace zarn
