#pragma once

#include <iterator>
#include <string_view>

#include "platform/system/QelUnicodeString.h"

/// An engineering symbol: the name that standards know it by, and its character in the fonts.
struct QelDrwCstTxt {
  std::u16string_view name;
  QelUnicodeChar character;
};

/// Documents store positions in this list: add to its end only. Typed text is matched against the
/// characters, so they are distinct and none is a letter or a digit.
inline constexpr QelDrwCstTxt SymbolList[] = {
    {u"<DIAMETER>", u'\u2300'},
    // 1 to 14: the geometric characteristics, in the order of the tolerance types.
    {u"<STRAIGHTNESS>", u'\u23E4'},
    {u"<FLATNESS>", u'\u23E5'},
    {u"<CIRCULARITY>", u'\u25CB'},
    {u"<CYLINDRICITY>", u'\u232D'},
    {u"<LINEPROFILE>", u'\u2312'},
    {u"<SURFACEPROFILE>", u'\u2313'},
    {u"<ANGULAR>", u'\u2220'},
    {u"<PERPENDICULAR>", u'\u22A5'},
    {u"<PARALLEL>", u'\u2225'},
    {u"<POSITION>", u'\u2316'},
    {u"<CONCENTRICITY>", u'\u25CE'},
    {u"<SYMMETRY>", u'\u232F'},
    {u"<CIRCULARRUNOUT>", u'\u2197'},
    {u"<TOTALRUNOUT>", u'\u2330'},
    // 15 to 23: the signs of dimensioning.
    {u"<SQUARE>", u'\u25A1'},
    {u"<DEGREE>", u'\u00B0'},
    {u"<PLUSMINUS>", u'\u00B1'},
    {u"<CENTERLINE>", u'\u2104'},
    {u"<COUNTERBORE>", u'\u2334'},
    {u"<COUNTERSINK>", u'\u2335'},
    {u"<DEPTH>", u'\u21A7'},
    {u"<TAPER>", u'\u2332'},
    {u"<SLOPE>", u'\u2333'},
    // From 24: the modifiers, each a letter in a circle.
    {u"<PROJECTED>", u'\u24C5'},
    {u"<LEASTMATERIAL>", u'\u24C1'},
    {u"<MAXIMUMMATERIAL>", u'\u24C2'},
    {u"<REGARDLESS>", u'\u24C8'},
    {u"<FREESTATE>", u'\u24BB'},
    {u"<TANGENTPLANE>", u'\u24C9'},
    {u"<ENVELOPE>", u'\u24BA'},
    {u"<UNEQUAL>", u'\u24CA'},
    {u"<RECIPROCITY>", u'\uF055'},
    {u"<INDEPENDENCY>", u'\uF056'},
};

constexpr int SymbolListSize = static_cast<int>(std::size(SymbolList));

/// The symbols of tolerance frames: the value prefix, then the characteristics by tolerance type.
inline constexpr const QelDrwCstTxt& DiameterSymbolStruct = SymbolList[0];
inline constexpr const QelDrwCstTxt& StraightnessSymbolStruct = SymbolList[1];
inline constexpr const QelDrwCstTxt& FlatnessSymbolStruct = SymbolList[2];
inline constexpr const QelDrwCstTxt& CircularitySymbolStruct = SymbolList[3];
inline constexpr const QelDrwCstTxt& CylindricitySymbolStruct = SymbolList[4];
inline constexpr const QelDrwCstTxt& ProfileOfALineSymbolStruct = SymbolList[5];
inline constexpr const QelDrwCstTxt& ProfileOfASurfaceSymbolStruct = SymbolList[6];
inline constexpr const QelDrwCstTxt& AngularitySymbolStruct = SymbolList[7];
inline constexpr const QelDrwCstTxt& PerpendicularitySymbolStruct = SymbolList[8];
inline constexpr const QelDrwCstTxt& ParallelismSymbolStruct = SymbolList[9];
inline constexpr const QelDrwCstTxt& PositionSymbolStruct = SymbolList[10];
inline constexpr const QelDrwCstTxt& ConcentricitySymbolStruct = SymbolList[11];
inline constexpr const QelDrwCstTxt& SymmetrySymbolStruct = SymbolList[12];
inline constexpr const QelDrwCstTxt& CircularRunoutSymbolStruct = SymbolList[13];
inline constexpr const QelDrwCstTxt& TotalRenoutSymbolStruct = SymbolList[14];
