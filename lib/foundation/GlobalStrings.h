/*
 * Defines the list of general words once, as an X-macro. From that list come both the
 * TZarnResGlobal enum and, in the source file, the English text array, so names and texts share
 * one order. GlobalTextCount follows from the last enum value. TZarnGlobalStrings is a text table
 * filled from that array and the translations, with a GetName that takes the enum directly.
 * Callers normally use GlobalText, which asks the shared instance for the default language.
 */
#pragma once
// The library's general words ("<empty>", "Today", "Field is Null", ...) in every language.
#include "foundation/TextTable.h"

#include <string>

namespace zarn {

// Each X(Name, Text) pairs an enum name with its International English text. The order of entries
// fixes the enum values and the array indices, so inserting an entry in the middle renumbers every
// later item. egtCustomFormat must stay last, because GlobalTextCount is computed from it. A new
// entry also needs the count asserted in GlobalStrings.cpp raised.
#define ZARN_GLOBAL_TEXTS(X)                                                                       \
    X(egtColor, "colour")                                                                          \
    X(egtColors, "colours")                                                                        \
    X(egtEmpty, "<empty>")                                                                         \
    X(egtField, "Field")                                                                           \
    X(egtFieldIsNull, "Field is Null")                                                             \
    X(egtPointerMustBeNil, "Pointer must be nil")                                                  \
    X(egtReason, "Reason")                                                                         \
    X(egtTAB, "<TAB>")                                                                             \
    X(egtAbort, "Abort")                                                                           \
    X(egtCancel, "Cancel")                                                                         \
    X(egtFalse, "False")                                                                           \
    X(egtNo, "No")                                                                                 \
    X(egtOff, "Off")                                                                               \
    X(egtOK, "OK")                                                                                 \
    X(egtOn, "On")                                                                                 \
    X(egtTrue, "True")                                                                             \
    X(egtYes, "Yes")                                                                               \
    X(egtError, "Error!")                                                                          \
    X(egtFileNotFound, "File Not Found!")                                                          \
    X(egtFolderNotFound, "Folder Not Found!")                                                      \
    X(egtInfo, "Information!")                                                                     \
    X(egtNA, "N/A")                                                                                \
    X(egtUnaccept, "Your entered Value is not acceptable!")                                        \
    X(egtUnknownError, "Unknown Error")                                                            \
    X(egtWarning, "Warning!")                                                                      \
    X(egtDays, "days")                                                                             \
    X(egtHours, "hours")                                                                           \
    X(egtInvalidDate, "Invalid Date")                                                              \
    X(egtInvalidDateTime, "Invalid Date/Time")                                                     \
    X(egtInvalidDOW, "Invalid Day of the Week")                                                    \
    X(egtInvalidMonth, "Invalid Month")                                                            \
    X(egtInvalidTime, "Invalid Time")                                                              \
    X(egtInvalidWeek, "Invalid Week")                                                              \
    X(egtMidnight, "Midnight")                                                                     \
    X(egtMins, "mins")                                                                             \
    X(egtMonths, "months")                                                                         \
    X(egtMSecs, "msecs")                                                                           \
    X(egtNoon, "Noon")                                                                             \
    X(egtNow, "Now")                                                                               \
    X(egtSecs, "secs")                                                                             \
    X(egtToday, "Today")                                                                           \
    X(egtTomorrow, "Tomorrow")                                                                     \
    X(egtWeeks, "weeks")                                                                           \
    X(egtYears, "years")                                                                           \
    X(egtYesterday, "Yesterday")                                                                   \
    X(egtGST, "GST")                                                                               \
    X(egtGSTStr, "Greenwich Sidereal Time")                                                        \
    X(egtLST, "LST")                                                                               \
    X(egtLSTStr, "Local Sidereal Time")                                                            \
    X(egtPlanet, "planet")                                                                         \
    X(egtPlanets, "planets")                                                                       \
    X(egtStar, "star")                                                                             \
    X(egtStars, "stars")                                                                           \
    X(egtUT, "UT")                                                                                 \
    X(egtUTStr, "Universal Time")                                                                  \
    X(egtAquarius, "Aquarius")                                                                     \
    X(egtAries, "Aries")                                                                           \
    X(egtCancer, "Cancer")                                                                         \
    X(egtCapricorn, "Capricorn")                                                                   \
    X(egtGemini, "Gemini")                                                                         \
    X(egtLeo, "Leo")                                                                               \
    X(egtLibra, "Libra")                                                                           \
    X(egtPisces, "Pisces")                                                                         \
    X(egtSagittarius, "Sagittarius")                                                               \
    X(egtScorpio, "Scorpio")                                                                       \
    X(egtTaurus, "Taurus")                                                                         \
    X(egtVirgo, "Virgo")                                                                           \
    X(egtEarth, "Earth")                                                                           \
    X(egtJupiter, "Jupiter")                                                                       \
    X(egtMars, "Mars")                                                                             \
    X(egtMercury, "Mercury")                                                                       \
    X(egtMoon, "Moon")                                                                             \
    X(egtNeptune, "Neptune")                                                                       \
    X(egtPluto, "Pluto")                                                                           \
    X(egtSaturn, "Saturn")                                                                         \
    X(egtSun, "Sun")                                                                               \
    X(egtUranus, "Uranus")                                                                         \
    X(egtVenus, "Venus")                                                                           \
    X(egtCustomFormat, "Format can only be changed for FormatType = edfCustom")

// Expands each entry to its name followed by a comma, so the enum lists the items in list order
// starting at 0. The macro is undefined right after so the name stays free for other expansions.
#define ZARN_ENUM_NAME(Name, Text) Name,
// egtColor is 0 and egtCustomFormat is 78, the last of the 79 items.
enum class TZarnResGlobal { ZARN_GLOBAL_TEXTS(ZARN_ENUM_NAME) };
#undef ZARN_ENUM_NAME

// One past the last value, which is 79 with the present list. This holds only while
// egtCustomFormat is the final entry; an item appended after it would fall outside the count.
inline constexpr int GlobalTextCount = static_cast<int>(TZarnResGlobal::egtCustomFormat) + 1;

// TZarnTextTable stores the texts by integer index and language. This class only adds the
// constructor that fills the table and a lookup typed by the enum.
class TZarnGlobalStrings : public TZarnTextTable {
public:
    // Filled in GlobalStrings.cpp from the English array and the translation list.
    TZarnGlobalStrings();
    // Converts the enum to its index and asks the base table, using the same index the English
    // array was built with. The using-declaration below keeps the base GetName overloads visible,
    // because declaring GetName here would otherwise hide them.
    std::string GetName(TZarnLanguage Language, TZarnResGlobal Item) {
        return TZarnTextTable::GetName(Language, static_cast<int>(Item));
    }
    using TZarnTextTable::GetName;
};

// The shared instance, created on first use and kept to the end of the process.
TZarnGlobalStrings& GlobalStrings();
// The text of Item in the library default language.
std::string GlobalText(TZarnResGlobal Item);

} // namespace zarn
