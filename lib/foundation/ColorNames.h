/*
 * Lists every colour item once, as a name and an English text. From that one list it derives the
 * colour enum and its count here, and the English text array in the source, so their orders cannot
 * drift apart. The list runs from basic colours and further named colours, through the system
 * display colours with the default, none and custom entries, to the HTML colours. TZarnColorNames
 * wraps the generic text table so callers look names up by enum instead of by integer.
 */
#pragma once
// The names of the colour items the colour pickers show: basic colours, further named colours,
// the system display colours, the custom entry and the HTML colours.
#include "foundation/TextTable.h"

#include <string>

namespace zarn {

// clang-format off
#define ZARN_COLOUR_NAMES(X) \
    X(eclAqua, "Aqua")                                               \
    X(eclBlack, "Black")                                             \
    X(eclBlue, "Blue")                                               \
    X(eclFuchsia, "Fuchsia")                                         \
    X(eclGrey, "Grey")                                               \
    X(eclGreen, "Green")                                             \
    X(eclLime, "Lime")                                               \
    X(eclMaroon, "Maroon")                                           \
    X(eclNavyBlue, "Navy Blue")                                      \
    X(eclOlive, "Olive")                                             \
    X(eclPurple, "Purple")                                           \
    X(eclRed, "Red")                                                 \
    X(eclSilver, "Silver")                                           \
    X(eclTeal, "Teal")                                               \
    X(eclWhite, "White")                                             \
    X(eclYellow, "Yellow")                                           \
    X(eclBlackCherry, "Black Cherry")                                \
    X(eclBrickRed, "Brick Red")                                      \
    X(eclBronze, "Bronze")                                           \
    X(eclBrown, "Brown")                                             \
    X(eclBurgundy, "Burgundy")                                       \
    X(eclCharcoal, "Charcoal")                                       \
    X(eclChocolate, "Chocolate")                                     \
    X(eclCoral, "Coral")                                             \
    X(eclCream, "Cream")                                             \
    X(eclDarkBlue, "Dark Blue")                                      \
    X(eclDarkGreen, "Dark Green")                                    \
    X(eclDarkGrey, "Dark Grey")                                      \
    X(eclDarkRed, "Dark Red")                                        \
    X(eclEmerald, "Emerald")                                         \
    X(eclForestGreen, "Forest Green")                                \
    X(eclGold, "Gold")                                               \
    X(eclIndigo, "Indigo")                                           \
    X(eclIvory, "Ivory")                                             \
    X(eclKhaki, "Khaki")                                             \
    X(eclLavender, "Lavender")                                       \
    X(eclLemon, "Lemon")                                             \
    X(eclLightBlue, "Light Blue")                                    \
    X(eclLightGreen, "Light Green")                                  \
    X(eclLightGrey, "Light Grey")                                    \
    X(eclMauve, "Mauve")                                             \
    X(eclMediumGrey, "Medium Grey")                                  \
    X(eclMoneyGreen, "Money Green")                                  \
    X(eclMustard, "Mustard")                                         \
    X(eclOrange, "Orange")                                           \
    X(eclPeach, "Peach")                                             \
    X(eclPink, "Pink")                                               \
    X(eclPlum, "Plum")                                               \
    X(eclRose, "Rose")                                               \
    X(eclSeaGreen, "Sea Green")                                      \
    X(eclSkyBlue, "Sky Blue")                                        \
    X(eclTan, "Tan")                                                 \
    X(eclTurquoise, "Turquoise")                                     \
    X(eclYellowGreen, "Yellow Green")                                \
    X(eclSys3DDkShadow, "3D Dark Shadow")                            \
    X(eclSys3DLight, "3D Light")                                     \
    X(eclSysActiveBorder, "Active Border")                           \
    X(eclSysActiveCaption, "Active Caption")                         \
    X(eclSysAppWorkSpace, "Application Workspace")                   \
    X(eclSysBackground, "Background")                                \
    X(eclSysBtnFace, "Button Face")                                  \
    X(eclSysBtnHighlight, "Button Highlight")                        \
    X(eclSysBtnShadow, "Button Shadow")                              \
    X(eclSysBtnText, "Button Text")                                  \
    X(eclSysCaptionText, "Caption Text")                             \
    X(eclSysDefault, "Default")                                      \
    X(eclSysGradientActiveCaption, "Gradient Active Caption")        \
    X(eclSysGradientInactiveCaption, "Gradient Inactive Caption")    \
    X(eclSysGrayText, "Grey Text")                                   \
    X(eclSysHighlight, "Highlight")                                  \
    X(eclSysHighlightText, "Highlight Text")                         \
    X(eclSysHotLight, "Hot Light")                                   \
    X(eclSysInactiveBorder, "Inactive Border")                       \
    X(eclSysInactiveCaption, "Inactive Caption")                     \
    X(eclSysInactiveCaptionText, "Inactive Caption Text")            \
    X(eclSysInfoBk, "Info Background")                               \
    X(eclSysInfoText, "Info Text")                                   \
    X(eclSysMenu, "Menu")                                            \
    X(eclSysMenuBar, "Menu Bar")                                     \
    X(eclSysMenuHighlight, "Menu Highlight")                         \
    X(eclSysMenuText, "Menu Text")                                   \
    X(eclSysNone, "No Colour")                                       \
    X(eclSysScrollBar, "ScrollBar")                                  \
    X(eclSysWindow, "Window")                                        \
    X(eclSysWindowFrame, "Window Frame")                             \
    X(eclSysWindowText, "Window Text")                               \
    X(eclCustom, "Custom Colour ...")                                \
    X(eclHtmlAliceBlue, "Alice Blue (HTML)")                         \
    X(eclHtmlAntiqueWhite, "Antique White (HTML)")                   \
    X(eclHtmlAqua, "Aqua (HTML)")                                    \
    X(eclHtmlAquamarine, "Aquamarine (HTML)")                        \
    X(eclHtmlAzure, "Azure (HTML)")                                  \
    X(eclHtmlBeige, "Beige (HTML)")                                  \
    X(eclHtmlBisque, "Bisque (HTML)")                                \
    X(eclHtmlBlack, "Black (HTML)")                                  \
    X(eclHtmlBlanchedAlmond, "Blanched Almond (HTML)")               \
    X(eclHtmlBlue, "Blue (HTML)")                                    \
    X(eclHtmlBlueViolet, "Blue Violet (HTML)")                       \
    X(eclHtmlBrown, "Brown (HTML)")                                  \
    X(eclHtmlBurlyWood, "Burly Wood (HTML)")                         \
    X(eclHtmlCadetBlue, "Cadet Blue (HTML)")                         \
    X(eclHtmlChartreuse, "Chartreuse (HTML)")                        \
    X(eclHtmlChocolate, "Chocolate (HTML)")                          \
    X(eclHtmlCoral, "Coral (HTML)")                                  \
    X(eclHtmlCornflowerBlue, "Cornflower Blue (HTML)")               \
    X(eclHtmlCornsilk, "Cornsilk (HTML)")                            \
    X(eclHtmlCrimson, "Crimson (HTML)")                              \
    X(eclHtmlCyan, "Cyan (HTML)")                                    \
    X(eclHtmlDarkBlue, "Dark Blue (HTML)")                           \
    X(eclHtmlDarkCyan, "Dark Cyan (HTML)")                           \
    X(eclHtmlDarkGoldenRod, "Dark Golden Rod (HTML)")                \
    X(eclHtmlDarkGray, "Dark Grey (HTML)")                           \
    X(eclHtmlDarkGreen, "Dark Green (HTML)")                         \
    X(eclHtmlDarkKhaki, "Dark Khaki (HTML)")                         \
    X(eclHtmlDarkMagenta, "Dark Magenta (HTML)")                     \
    X(eclHtmlDarkOliveGreen, "Dark Olive Green (HTML)")              \
    X(eclHtmlDarkOrange, "Dark Orange (HTML)")                       \
    X(eclHtmlDarkOrchid, "Dark Orchid (HTML)")                       \
    X(eclHtmlDarkRed, "Dark Red (HTML)")                             \
    X(eclHtmlDarkSalmon, "Dark Salmon (HTML)")                       \
    X(eclHtmlDarkSeaGreen, "Dark Sea Green (HTML)")                  \
    X(eclHtmlDarkSlateBlue, "Dark Slate Blue (HTML)")                \
    X(eclHtmlDarkSlateGray, "Dark Slate Grey (HTML)")                \
    X(eclHtmlDarkTurquoise, "Dark Turquoise (HTML)")                 \
    X(eclHtmlDarkViolet, "Dark Violet (HTML)")                       \
    X(eclHtmlDeepPink, "Deep Pink (HTML)")                           \
    X(eclHtmlDeepSkyBlue, "Deep Sky Blue (HTML)")                    \
    X(eclHtmlDimGray, "Dim Grey (HTML)")                             \
    X(eclHtmlDodgerBlue, "Dodger Blue (HTML)")                       \
    X(eclHtmlFireBrick, "Fire Brick (HTML)")                         \
    X(eclHtmlFloralWhite, "Floral White (HTML)")                     \
    X(eclHtmlForestGreen, "Forest Green (HTML)")                     \
    X(eclHtmlFuchsia, "Fuchsia (HTML)")                              \
    X(eclHtmlGainsboro, "Gainsboro (HTML)")                          \
    X(eclHtmlGhostWhite, "Ghost White (HTML)")                       \
    X(eclHtmlGold, "Gold (HTML)")                                    \
    X(eclHtmlGoldenRod, "Golden Rod (HTML)")                         \
    X(eclHtmlGray, "Grey (HTML)")                                    \
    X(eclHtmlGreen, "Green (HTML)")                                  \
    X(eclHtmlGreenYellow, "Green Yellow (HTML)")                     \
    X(eclHtmlHoneyDew, "Honey Dew (HTML)")                           \
    X(eclHtmlHotPink, "Hot Pink (HTML)")                             \
    X(eclHtmlIndianRed, "Indian Red (HTML)")                         \
    X(eclHtmlIndigo, "Indigo (HTML)")                                \
    X(eclHtmlIvory, "Ivory (HTML)")                                  \
    X(eclHtmlKhaki, "Khaki (HTML)")                                  \
    X(eclHtmlLavender, "Lavender (HTML)")                            \
    X(eclHtmlLavenderBlush, "Lavender Blush (HTML)")                 \
    X(eclHtmlLawnGreen, "Lawn Green (HTML)")                         \
    X(eclHtmlLemonChiffon, "Lemon Chiffon (HTML)")                   \
    X(eclHtmlLightBlue, "Light Blue (HTML)")                         \
    X(eclHtmlLightCoral, "Light Coral (HTML)")                       \
    X(eclHtmlLightCyan, "Light Cyan (HTML)")                         \
    X(eclHtmlLightGoldenRodYellow, "Light Golden Rod Yellow (HTML)") \
    X(eclHtmlLightGray, "Light Grey (HTML)")                         \
    X(eclHtmlLightGreen, "Light Green (HTML)")                       \
    X(eclHtmlLightPink, "Light Pink (HTML)")                         \
    X(eclHtmlLightSalmon, "Light Salmon (HTML)")                     \
    X(eclHtmlLightSeaGreen, "Light Sea Green (HTML)")                \
    X(eclHtmlLightSkyBlue, "Light Sky Blue (HTML)")                  \
    X(eclHtmlLightSlateGray, "Light Slate Grey (HTML)")              \
    X(eclHtmlLightSteelBlue, "Light Steel Blue (HTML)")              \
    X(eclHtmlLightYellow, "Light Yellow (HTML)")                     \
    X(eclHtmlLime, "Lime (HTML)")                                    \
    X(eclHtmlLimeGreen, "Lime Green (HTML)")                         \
    X(eclHtmlLinen, "Linen (HTML)")                                  \
    X(eclHtmlMagenta, "Magenta (HTML)")                              \
    X(eclHtmlMaroon, "Maroon (HTML)")                                \
    X(eclHtmlMediumAquaMarine, "Medium Aqua Marine (HTML)")          \
    X(eclHtmlMediumBlue, "Medium Blue (HTML)")                       \
    X(eclHtmlMediumOrchid, "Medium Orchid (HTML)")                   \
    X(eclHtmlMediumPurple, "Medium Purple (HTML)")                   \
    X(eclHtmlMediumSeaGreen, "Medium Sea Green (HTML)")              \
    X(eclHtmlMediumSlateBlue, "Medium Slate Blue (HTML)")            \
    X(eclHtmlMediumSpringGreen, "Medium Spring Green (HTML)")        \
    X(eclHtmlMediumTurquoise, "Medium Turquoise (HTML)")             \
    X(eclHtmlMediumVioletRed, "Medium Violet Red (HTML)")            \
    X(eclHtmlMidnightBlue, "Midnight Blue (HTML)")                   \
    X(eclHtmlMintCream, "Mint Cream (HTML)")                         \
    X(eclHtmlMistyRose, "Misty Rose (HTML)")                         \
    X(eclHtmlMoccasin, "Moccasin (HTML)")                            \
    X(eclHtmlNavajoWhite, "Navajo White (HTML)")                     \
    X(eclHtmlNavy, "Navy (HTML)")                                    \
    X(eclHtmlOldLace, "Old Lace (HTML)")                             \
    X(eclHtmlOlive, "Olive (HTML)")                                  \
    X(eclHtmlOliveDrab, "Olive Drab (HTML)")                         \
    X(eclHtmlOrange, "Orange (HTML)")                                \
    X(eclHtmlOrangeRed, "Orange Red (HTML)")                         \
    X(eclHtmlOrchid, "Orchid (HTML)")                                \
    X(eclHtmlPaleGoldenRod, "Pale Golden Rod (HTML)")                \
    X(eclHtmlPaleGreen, "Pale Green (HTML)")                         \
    X(eclHtmlPaleTurquoise, "Pale Turquoise (HTML)")                 \
    X(eclHtmlPaleVioletRed, "Pale Violet Red (HTML)")                \
    X(eclHtmlPapayaWhip, "Papaya Whip (HTML)")                       \
    X(eclHtmlPeachPuff, "Peach Puff (HTML)")                         \
    X(eclHtmlPeru, "Peru (HTML)")                                    \
    X(eclHtmlPink, "Pink (HTML)")                                    \
    X(eclHtmlPlum, "Plum (HTML)")                                    \
    X(eclHtmlPowderBlue, "Powder Blue (HTML)")                       \
    X(eclHtmlPurple, "Purple (HTML)")                                \
    X(eclHtmlRed, "Red (HTML)")                                      \
    X(eclHtmlRosyBrown, "Rosy Brown (HTML)")                         \
    X(eclHtmlRoyalBlue, "Royal Blue (HTML)")                         \
    X(eclHtmlSaddleBrown, "Saddle Brown (HTML)")                     \
    X(eclHtmlSalmon, "Salmon (HTML)")                                \
    X(eclHtmlSandyBrown, "Sandy Brown (HTML)")                       \
    X(eclHtmlSeaGreen, "Sea Green (HTML)")                           \
    X(eclHtmlSeaShell, "Sea Shell (HTML)")                           \
    X(eclHtmlSienna, "Sienna (HTML)")                                \
    X(eclHtmlSilver, "Silver (HTML)")                                \
    X(eclHtmlSkyBlue, "Sky Blue (HTML)")                             \
    X(eclHtmlSlateBlue, "Slate Blue (HTML)")                         \
    X(eclHtmlSlateGray, "Slate Grey (HTML)")                         \
    X(eclHtmlSnow, "Snow (HTML)")                                    \
    X(eclHtmlSpringGreen, "Spring Green (HTML)")                     \
    X(eclHtmlSteelBlue, "Steel Blue (HTML)")                         \
    X(eclHtmlTan, "Tan (HTML)")                                      \
    X(eclHtmlTeal, "Teal (HTML)")                                    \
    X(eclHtmlThistle, "Thistle (HTML)")                              \
    X(eclHtmlTomato, "Tomato (HTML)")                                \
    X(eclHtmlTurquoise, "Turquoise (HTML)")                          \
    X(eclHtmlViolet, "Violet (HTML)")                                \
    X(eclHtmlWheat, "Wheat (HTML)")                                  \
    X(eclHtmlWhite, "White (HTML)")                                  \
    X(eclHtmlWhiteSmoke, "White Smoke (HTML)")                       \
    X(eclHtmlYellow, "Yellow (HTML)")                                \
    X(eclHtmlYellowGreen, "Yellow Green (HTML)")
// clang-format on

#define ZARN_ENUM_NAME(Name, Text) Name,
// Values follow list order from 0, so eclAqua is 0 and eclBlack is 1. Texts are keyed by these
// integers, so inserting an item anywhere but the end renumbers every later colour. Entries
// written with enumerator names follow the renumbering automatically.
enum class TZarnResColour { ZARN_COLOUR_NAMES(ZARN_ENUM_NAME) };
#undef ZARN_ENUM_NAME

// This holds only while eclHtmlYellowGreen stays last. Appending a colour after it leaves this
// count unchanged, and the size check in the source then rejects the build. The value is one past
// the highest enumerator, which equals the item count only because values start at 0 with no gaps.
inline constexpr int ColourNameCount = static_cast<int>(TZarnResColour::eclHtmlYellowGreen) + 1;

// Adds a lookup by colour enum on top of the text table. All texts come from the constructor.
class TZarnColorNames : public TZarnTextTable {
public:
    // Fills the table from the English array and then from the translation entries.
    TZarnColorNames();
    // Casts the enum to its list position and forwards to the base lookup, so eclBlack asks for
    // item 1. Declaring this overload would hide the base's integer GetName, so the using
    // declaration after it keeps that overload callable on this class.
    std::string GetName(TZarnLanguage Language, TZarnResColour Item) {
        return TZarnTextTable::GetName(Language, static_cast<int>(Item));
    }
    using TZarnTextTable::GetName;
};

} // namespace zarn
