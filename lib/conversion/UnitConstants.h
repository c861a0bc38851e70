#pragma once
// The definitions the unit tables share, each written once. A unit defined from other units
// says so (a pound-force is a pound under standard gravity); the literals are the exact
// definitions. Where the product of two named values would round differently from the
// definition as written, the definition stays a literal, so that no factor changes.
#include "foundation/Classes.h"

namespace zarn {

inline constexpr Extended PiExt = 3.14159265358979323846264338327950288L;
inline constexpr Extended DegToRadExt = 0.017453292519943295769L; // pi/180
inline constexpr Extended RadToDegExt = 57.29577951308232088L;    // 180/pi

// In SI units: metres, square and cubic metres, kilograms, newtons, joules, m/s².
namespace def {

inline constexpr Extended StandardGravity = 9.80665L;

// Length
inline constexpr Extended Inch = 0.0254L;
inline constexpr Extended Foot = 0.3048L;
inline constexpr Extended Yard = 0.9144L;
inline constexpr Extended Mile = 1609.344L;
inline constexpr Extended NauticalMileUK = 1853.7936L;

// Area
inline constexpr Extended SquareFoot = Foot * Foot;
inline constexpr Extended SquareInch = SquareFoot / 144;
inline constexpr Extended SquareYard = SquareFoot * 9;
inline constexpr Extended SquareMile = Mile * Mile;
inline constexpr Extended Acre = 4046.8564224L;

// Volume
inline constexpr Extended CubicInch = 0.000016387064L;
inline constexpr Extended CubicFoot = Foot * Foot * Foot;
inline constexpr Extended CubicYard = CubicFoot * 27;
inline constexpr Extended AcreFoot = Acre * Foot;
inline constexpr Extended AcreInch = Acre * Inch;
inline constexpr Extended GallonUK = 0.00454609L;
inline constexpr Extended GallonUS = 0.003785411784L;
inline constexpr Extended GallonUSDry = 0.00440488377086L;
inline constexpr Extended FluidOunceUK = GallonUK / 160;
inline constexpr Extended FluidOunceUS = GallonUS / 128;
inline constexpr Extended BarrelOil = GallonUS * 42;

// Mass and force
inline constexpr Extended Pound = 0.45359237L;
inline constexpr Extended Ounce = Pound / 16;
inline constexpr Extended PoundForce = Pound * StandardGravity;
inline constexpr Extended OunceForce = PoundForce / 16;
inline constexpr Extended LongTonForce = PoundForce * 2240;
inline constexpr Extended ShortTonForce = PoundForce * 2000;
inline constexpr Extended Poundal = Pound * Foot;
inline constexpr Extended Slug = PoundForce / Foot;

// Energy and power
inline constexpr Extended FootPound = PoundForce * Foot;
inline constexpr Extended CalorieTh = 4.184L;
inline constexpr Extended CalorieIT = 4.1868L;
inline constexpr Extended CalorieMean = 4.19002L;
inline constexpr Extended Calorie15C = 4.1855L;
inline constexpr Extended Calorie20C = 4.1819L;
inline constexpr Extended BtuTh = 1054.35026444L;
inline constexpr Extended BtuIT = 1055.05585262L;
inline constexpr Extended BtuMean = 1055.87L;
inline constexpr Extended Btu39F = 1059.67L;
inline constexpr Extended Btu59F = 1054.804L;
inline constexpr Extended Btu60F = 1054.68L;
inline constexpr Extended Horsepower = 745.69987158227022L;

// Fuel consumption: kilometres per litre
inline constexpr Extended LitresPerGallonUK = GallonUK * 1000;
inline constexpr Extended LitresPerGallonUS = GallonUS * 1000;
inline constexpr Extended KilometresPerMile = Mile / 1000;
inline constexpr Extended KilometresIn100Miles = Mile / 10;

} // namespace def
} // namespace zarn
