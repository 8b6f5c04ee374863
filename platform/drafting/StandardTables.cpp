/*
 * Fills a drafting standard with its start parameters and styles from constant tables. The name of
 * the standard selects a column of numbers and its level decides which welding parameters it gets;
 * the words and the styles are the same for every standard. A style is put together from two or
 * three groups of rows, written in order, and the type of each value selects the setter that
 * stores it. The style of a table also gets groups of cell values, whose names are prefixed with
 * that of the group.
 */
#include "platform/drafting/StandardTables.h"

#include <array>
#include <variant>

#include "platform/drafting/QelDftStandard.h"
#include "platform/fonts/QelDrwFontList.h"

namespace {

// The order is that of the columns in `kNumbers`, since `ColumnOf` returns a position in this
// list. The first entry also serves names that are not listed.
constexpr std::string_view kStandards[] = {DftStandardName_ISO, DftStandardName_ANSI,
                                           DftStandardName_ASME, DftStandardName_JIS};

// The array grows with `kStandards`. A row with too few numbers still compiles and has zeros in
// the columns left out, so a new standard needs a number in each row.
struct NumberRow {
  std::string_view name;
  double values[std::size(kStandards)];
};

// clang-format off
constexpr NumberRow kNumbers[] = {
    //                                                           ISO   ANSI  ASME  JIS
    {"Annotation.Text.LeaderGap",                               {1.0,  1.5,  1.5,  1.0}},
    {"Annotation.Text.LeaderVertSpace",                         {0.5,  0.5,  0.5,  0.5}},
    {"Annotation.BlankBackground.AroundLeader.Margin",          {0.5,  0.5,  0.5,  0.5}},
    {"Annotation.BlankBackground.AroundLeader.MarginAroundRef", {1.0,  1.0,  1.0,  1.0}},
    {"Annotation.BlankBackground.AroundValue.Margin",           {0.5,  0.5,  0.5,  0.5}},
    {"Annotation.Welding.FlagParameter.Parameter1",             {1.5,  1.5,  1.5,  1.5}},
    {"Annotation.Welding.FlagParameter.Parameter2",             {0.5,  0.5,  0.5,  0.5}},
    {"Annotation.Welding.FlagParameter.Parameter3",             {0.8,  0.8,  0.8,  0.8}},
    {"Symbol.Arrow.Length",                                     {2.0,  3.0,  3.0,  2.5}},
    {"Symbol.Arrow.Angle",                                      {15.0, 10.0, 10.0, 15.0}},
    {"Symbol.Triangle.Length",                                  {2.5,  2.5,  2.5,  2.5}},
    {"Symbol.Triangle.Angle",                                   {30.0, 30.0, 30.0, 30.0}},
    {"Symbol.Dot.Length",                                       {1.0,  1.5,  1.5,  1.0}},
    {"Symbol.Mark.Length",                                      {2.0,  2.0,  2.0,  2.0}},
};
// clang-format on

/// The welding parameters that a standard has from the level given on.
struct WeldingRow {
  std::string_view name;
  int firstLevel;
  // The alternative held decides whether the parameter is set as a number or as a word.
  std::variant<double, const char*> value;
};

// At level 210 the first three rows are written and "Annotation.Welding.Overrun" is not; from 220
// on all four are, and below 200 none.
constexpr WeldingRow kWelding[] = {
    {"Annotation.Welding.WeldingDisplay", 200, "System-A"},
    {"Annotation.Welding.WeldingStaggeredDisplay", 200, "Usual"},
    {"Annotation.Welding.WeldingStaggeredDisplayOffset", 200, 5.0},
    {"Annotation.Welding.Overrun", 220, 0.8},
};

// These hold for each standard and level, so they need neither a column nor a first level.
constexpr std::pair<std::string_view, const char*> kWords[] = {
    {"Annotation.BlankBackground.AroundLeader.Activated", "No"},
    {"Annotation.BlankBackground.AroundValue.ExtendToFrame", "Yes"},
};

using Rgb = std::array<int, 3>;

struct StyleRow {
  std::string_view name;
  // The spelling of a literal decides how it is stored: 0.0 becomes a real and 0 an integer.
  // Writing 0 for "Text.Angle" would therefore call another setter and change the type of the
  // value.
  std::variant<std::u16string_view, double, int, Rgb> value;
};
using StyleGroup = std::span<const StyleRow>;

// Opens each style except those of the two callouts, which bring their own colour, line types and
// thicknesses.
constexpr StyleRow kGraphic[] = {
    {"Graphic.Color", Rgb{0, 0, 0}},
    {"Graphic.LineType", 1},
    {"Graphic.Thickness", 1},
};

// The rows whose names begin with "Font." are used a second time, by `WriteTableCellGroups`. A
// font row added here thus also reaches the cells of tables, while a "Text." or "Leader." row does
// not.
constexpr StyleRow kLettering[] = {
    {"Font.Name", kQelDefaultFontName},
    {"Font.Size", 3.5},
    {"Font.Bold", u"No"},
    {"Font.Italic", u"No"},
    {"Font.Underline", u"No"},
    {"Font.Strikethrough", u"No"},
    {"Font.Overline", u"No"},
    {"Font.Color", Rgb{0, 0, 0}},
    {"Text.LineSpacingMode", u"Bottom to top"},
    {"Text.LineSpacing", 0.0},
    {"Text.Mirroring", u"Auto flip"},
    {"Text.Display", u"Show value"},
    {"Text.ApplyScale", u"No"},
    {"Text.Blanking", u"No"},
    {"Text.OrientationReference", u"Sheet"},
    {"Text.Angle", 0.0},
    {"Leader.Symbol", u"Automatic"},
    {"Leader.AnchorPoint", 0},
};

constexpr StyleRow kText[] = {
    {"Text.Frame", u"NoFrame"},
    {"Text.AnchorPoint", u"Top left"},
    {"Text.AnchorLine", u"Top or bottom"},
    {"Text.Justification", u"Left"},
    {"Text.WordWrap", 0.0},
    {"Text.DisplayUnit", u"Yes"},
    {"Text.BackField", u"Yes"},
    {"Text.SuperscriptOffset", 72.5},
    {"Text.SuperscriptSize", 60.4},
    {"Text.SubscriptOffset", 27.72},
    {"Text.SubscriptSize", 60.4},
    {"Leader.StandardBehavior", u"Yes"},
    {"Leader.Delta", 3.0},
};

// Gives other values to six of the names in `kText`. The rest of that group, such as the word wrap
// and the superscript values, is not written for a balloon.
constexpr StyleRow kBalloon[] = {
    {"Text.Frame", u"Variable_Circle"}, {"Text.AnchorPoint", u"Middle center"},
    {"Text.AnchorLine", u"Global"},     {"Text.Justification", u"Center"},
    {"Leader.StandardBehavior", u"No"}, {"Leader.Delta", 0.0},
};

// The anchor, orientation and display keys stand at the top level of this style.
constexpr StyleRow kCoordinateDimension[] = {
    {"AnchorPoint", u"Middle center"},
    {"AnchorLine", u"Global"},
    {"OrientationReference", u"Sheet"},
    {"Angle", 0.0},
    {"Font.ApplyScale", u"No"},
    {"Font.Blanking", u"No"},
    {"Display", u"Show value"},
    {"DisplayUnit", u"No"},
    {"Text.Justification", u"Left"},
    {"Leader.StandardBehavior", u"No"},
    {"Leader.Delta", 0.0},
    {"ValueDisplayFormat.Name", u"DecimalLength"},
    {"ValueDisplayFormat.DisplayMode", 1},
    {"ValueDisplayFormat.DisplayFactors", 1},
    {"ValueDisplayFormat.Precision", 0.1},
};

// Combined with `kGraphic` alone, so the style of an arrow holds no font or text values.
constexpr StyleRow kArrow[] = {
    {"HeadSymbol", u"Automatic"},
    {"TailSymbol", u"None"},
    {"ApplyScaleOnExtremities", u"No"},
};

/// A frame keeps the rows that it is given: the style names no type and no value.
constexpr StyleRow kTolerance[] = {
    {"Text.AnchorPoint", u"Top left"},
    {"Leader.StandardBehavior", u"No"},
    {"Leader.AnchorPoint", 1},
    {"Leader.Delta", 3.0},
};

// The anchor, orientation and display keys stand at the top level of the datums' styles.
constexpr StyleRow kDatumFeature[] = {
    {"AnchorPoint", u"Middle center"},
    {"AnchorLine", u"Global"},
    {"OrientationReference", u"Sheet"},
    {"Angle", 0.0},
    {"Font.ApplyScale", u"No"},
    {"Font.Blanking", u"No"},
    {"Display", u"Show value"},
    {"Leader.StandardBehavior", u"No"},
    {"Leader.Delta", 3.0},
};

/// Below version 130 a target's specifier was a diameter flag; "Movable" counts from 140.
constexpr StyleRow kDatumTarget[] = {
    {"AnchorPoint", u"Middle center"},  {"AnchorLine", u"Global"},
    {"OrientationReference", u"Sheet"}, {"Angle", 0.0},
    {"Font.ApplyScale", u"No"},         {"Font.Blanking", u"No"},
    {"Display", u"Show value"},         {"Diameter", u"No"},
    {"SizeSpecifier", u"None"},         {"Movable", u"No"},
    {"Leader.StandardBehavior", u"No"}, {"Leader.Delta", 3.0},
};

/// The leaders keep the delta that the indicator gives them.
constexpr StyleRow kIndicatorEdge[] = {
    {"Text.AnchorPoint", u"Bottom center"},
    {"Text.AnchorLine", u"Symbol"},
};

/// The values of the symbol itself stand in the group "Values", which a standard may leave empty.
constexpr StyleRow kRoughnessSymbol[] = {
    {"Text.AnchorPoint", u"Bottom center"},
    {"Text.AnchorLine", u"Symbol"},
    {"Text.Blanking", u"AreaFill"},
};

/// A new welding symbol has no weld and no finish; its identification line runs below.
constexpr StyleRow kWeldingSymbol[] = {
    {"WeldingType1", u"None"},  {"SurfaceShape1", u"None"}, {"FinishingMethod1", u"None"},
    {"WeldingType2", u"None"},  {"SurfaceShape2", u"None"}, {"FinishingMethod2", u"None"},
    {"ReferenceLine", u"Down"}, {"FieldWeld", u"No"},       {"Flag", u"No"},
    {"Text.Frame", u"NoFrame"},
};

/// What a group of a table's cells holds besides the font of the lettering: "Cells" below level
/// 100, "CellStyles.WholeTable" and the bands from it on. The bands hold nothing until a standard
/// gives them values.
constexpr StyleRow kTableCells[] = {
    {"LineSpacingMode", u"Bottom to top"},
    {"LineSpacing", 0.0},
    {"DisplayUnit", u"Yes"},
    {"BackField", u"Yes"},
    {"SuperscriptOffset", 72.5},
    {"SuperscriptSize", 60.4},
    {"SubscriptOffset", 27.72},
    {"SubscriptSize", 60.4},
    {"HorizontalMargin", 0.0},
    {"VerticalMargin", 0.0},
    {"HorizontalAlignment", u"Left"},
    {"VerticalAlignment", u"Top"},
};
// Both groups are written whatever the level of the standard is.
constexpr std::string_view kTableCellGroups[] = {"Cells", "CellStyles.WholeTable"};

// These names have no "Text." prefix, unlike those in `kLettering`. The table style leaves that
// group out, and its font stands only within the cell groups.
constexpr StyleRow kTable[] = {
    {"HorizontalMargin", 0.0},          {"VerticalMargin", 0.0},
    {"Mirroring", u"No flip"},          {"AnchorPoint", u"Top left"},
    {"AnchorLine", u"Top or bottom"},   {"Blanking", u"AreaFill"},
    {"OrientationReference", u"Sheet"}, {"Angle", 0.0},
    {"Leader.Symbol", u"Automatic"},    {"Leader.AnchorPoint", 0},
    {"Leader.StandardBehavior", u"No"}, {"Leader.Delta", 0.0},
};

/// A callout's cutting line is thin and dash-dotted, thick at its ends and corners; its letters
/// stand in the group "Text.Font".
constexpr StyleRow kCallout[] = {
    {"ViewScaleDependant", u"Yes"},
    {"Profile.LineType", 4},
    {"Profile.Thickness", 1},
    {"Corners.Thickness", 4},
    {"Corners.Length", 5.0},
    {"Attachment", u"Head"},
    {"Arrows.Length", 20.0},
    {"Arrows.Thickness", 1},
    {"Arrows.Position", 50},
    {"Arrows.Head.Angle", 30.0},
    {"Arrows.Head.Type", u"Filled arrow"},
    {"Arrows.Head.Length", 3.0},
    {"Color", Rgb{0, 0, 0}},
    {"Text.Font.Name", kQelDefaultFontName},
    {"Text.Font.Size", 5.0},
    {"Text.Font.Color", Rgb{0, 0, 0}},
    {"Text.Frame", u"NoFrame"},
};

/// A section is shown by its cutting line; a projection by one arrow.
constexpr StyleRow kSectionCallout[] = {{"Type", u"Lines, corners and arrows"}};
// The two callout styles differ in "Type" alone; everything else comes from `kCallout`.
constexpr StyleRow kProjectionCallout[] = {{"Type", u"Only one arrow"}};

struct StyleTable {
  std::string_view type;
  // An entry that names two groups leaves the third an empty span, over which the writing loop
  // does nothing. A fourth group needs a larger array.
  std::array<StyleGroup, 3> groups;
};

// Later groups are written after earlier ones, which matters where they share a name.
// "RoughnessSymbol" first gets "Text.Blanking" as "No" from `kLettering` and then as "AreaFill"
// from its own group; "Tolerance" likewise replaces the "Leader.AnchorPoint" 0 by 1.
constexpr StyleTable kStyles[] = {
    {"Text", {kGraphic, kLettering, kText}},
    {"Balloon", {kGraphic, kLettering, kBalloon}},
    {"CoordinateDimension", {kGraphic, kLettering, kCoordinateDimension}},
    {"Arrow", {kGraphic, kArrow}},
    {"Tolerance", {kGraphic, kLettering, kTolerance}},
    {"DatumFeature", {kGraphic, kLettering, kDatumFeature}},
    {"DatumTarget", {kGraphic, kLettering, kDatumTarget}},
    {"IndicatorEdge", {kGraphic, kLettering, kIndicatorEdge}},
    {"RoughnessSymbol", {kGraphic, kLettering, kRoughnessSymbol}},
    {"WeldingSymbol", {kGraphic, kLettering, kWeldingSymbol}},
    {"Table", {kGraphic, kTable}},
    {"SectionCallout", {kCallout, kSectionCallout}},
    {"ProjectionCallout", {kCallout, kProjectionCallout}},
};

// Visitor for the value of a `StyleRow`, with one overload for each alternative. It is made anew
// for each row and refers to the style without owning it, so it must not outlive the call.
struct StyleWriter {
  QelIDftStyle& style;
  // Either the plain name of a row or, for the cells of a table, a group followed by that name.
  QelDottedKey name;

  void operator()(std::u16string_view word) const { style.SetString(name, word); }
  void operator()(double value) const { style.SetReal(name, value); }
  void operator()(int value) const { style.SetInteger(name, value); }
  // A colour is stored under one name as a list of three integers, in the order of the array.
  void operator()(const Rgb& color) const {
    style.SetIntegers(name, {color[0], color[1], color[2]});
  }
};

// `DftStandardName_JIS` is the fourth entry and gives 3, so its "Symbol.Arrow.Length" is 2.5. A
// name that is not found gives 0 and with it the ISO numbers, so the result is a valid index for
// any name.
std::size_t ColumnOf(std::string_view standard) {
  const auto* found = std::ranges::find(kStandards, standard);
  return found == std::end(kStandards) ? 0 : static_cast<std::size_t>(found - kStandards);
}

/// The groups of a table's cells take the font of the lettering and the values of their own.
void WriteTableCellGroups(QelIDftStyle& style) {
  for (const std::string_view group : kTableCellGroups) {
    for (const StyleRow& row : kLettering) {
      // Takes only the font from the lettering: "Font.Size" is written as 3.5 under "Cells" and
      // again under "CellStyles.WholeTable", while "Text.Angle" is passed over.
      if (row.name.starts_with("Font."))
        std::visit(StyleWriter{style, {group, row.name}}, row.value);
    }
    for (const StyleRow& row : kTableCells) {
      std::visit(StyleWriter{style, {group, row.name}}, row.value);
    }
  }
}

}  // namespace

// Compares the whole name, so a standard with any other name counts as not American, just as
// `ColumnOf` gives it the ISO column.
bool IsAmericanStandard(std::string_view name) {
  return name == DftStandardName_ANSI || name == DftStandardName_ASME;
}

// Reads the name and the level of the standard, so both must be set before the call. It writes
// without looking at what is there; values that are to differ from the tables must be set
// afterwards.
void FillFromTables(QelDftStandard& standard) {
  const std::size_t column = ColumnOf(standard.GetName());
  for (const NumberRow& row : kNumbers) standard.SetParameter(row.name, row.values[column]);
  for (const auto& [name, word] : kWords) standard.SetParameter(name, word);
  for (const WeldingRow& row : kWelding) {
    if (standard.GetLevel() < row.firstLevel) continue;
    // The generic lambda passes the value on as a double or as a `const char*`, so that overload
    // resolution picks the matching `SetParameter`.
    std::visit([&](auto value) { standard.SetParameter(row.name, value); }, row.value);
  }

  for (const StyleTable& table : kStyles) {
    // Each type gets a style of its own, so no value of one type carries over to the next.
    const QelIDftStyle_var style = standard.CreateStyle();
    for (const StyleGroup group : table.groups) {
      for (const StyleRow& row : group) std::visit(StyleWriter{*style, row.name}, row.value);
    }
    // Depends on the spelling of the type in `kStyles`; if that entry were renamed alone, tables
    // would lose their cell values without an error.
    if (table.type == "Table") WriteTableCellGroups(*style);
    standard.SetStyle(table.type, style);
  }
}
