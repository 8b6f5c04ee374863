#include "platform/feature/QelKeySetDraftCatalog.h"

#include <type_traits>

#include "platform/feature/QelLateType.h"

namespace {

struct TypeRow {
  std::string_view name;
  std::string_view parent;
  std::string_view catalog = kQelDraftCatalog;
};

constexpr char kAnnotation[] = "DrwAnnotation";

constexpr TypeRow kLateTypes[] = {
    {kAnnotation, ""},
    {DfDrwText, kAnnotation},
    {"DftBalloon", DfDrwText},
    {"DftCoordDimension", DfDrwText},
    {"DftDatumFeature", DfDrwText},
    {"DftDatumTarget", DfDrwText},
    {"DftGDT", kAnnotation},
    {"DftRough", kAnnotation},
    {"DrwWelding", kAnnotation},
    {DfDrwTable, kAnnotation},
    {DfDrwLeader, ""},
    {"DftArrow", DfDrwLeader},
    {"Ann3DLeader", "", kQelAnnCatalog},
    // What stands beside the rows of a tolerance frame; a frame keeps one indicator row per row.
    {"AnnIndicatorWithCaption", "", kQelAnnCatalog},
    {"AnnAdjacentIndicator", "AnnIndicatorWithCaption", kQelAnnCatalog},
    {"AnnIntersectionPlaneIndicator", "AnnAdjacentIndicator", kQelAnnCatalog},
    {"AnnOrientationPlaneIndicator", "AnnAdjacentIndicator", kQelAnnCatalog},
    {"AnnCollectionPlaneIndicator", "AnnAdjacentIndicator", kQelAnnCatalog},
    {"AnnDirectionFeatureIndicator", "AnnAdjacentIndicator", kQelAnnCatalog},
    {"AnnInlineIndication", "AnnIndicatorWithCaption", kQelAnnCatalog},
    {"AnnIndicatorRow", "", kQelAnnCatalog},
    {DfAnnIndicatorEdge, kAnnotation, kQelAnnCatalog},
    // View callouts: a callout is made from one of three startups, and owns two texts.
    {DfAnnCallout, kAnnotation, kQelCalloutCatalog},
    {DfAnnSectionCallout, DfAnnCallout, kQelCalloutCatalog},
    {DfAnnProjectionCallout, DfAnnCallout, kQelCalloutCatalog},
    {DfAnnMultiPlaneSectionCallout, DfAnnCallout, kQelCalloutCatalog},
    {DfAnnCalloutText, DfDrwText, kQelCalloutCatalog},
    {DfQelAnnTransientCallout, "", kQelCalloutCatalog},
    {DfDrwAnnFrame, ""},
    {DfDrwAssociativePosition, ""},
    {DfDrwAssociativeOrientation, ""},
    {"DrwAnnBroken", ""},
    // The types of earlier releases.
    {"DrwArrow", ""},
    {"DrwBalloon", kAnnotation},
    {"DrwCoordDimension", kAnnotation},
    {"DrwDatumFeature", kAnnotation},
    {"DrwDatumTarget", kAnnotation},
    {"DrwGDT", kAnnotation},
    {"DrwRough", kAnnotation},
};

/// A current kind and the kind of an earlier release that it replaces.
struct EarlierTypeRow {
  std::string_view current;
  std::string_view earlier;
};

constexpr EarlierTypeRow kEarlierLateTypes[] = {{"DftBalloon", "DrwBalloon"},
                                                {"DftDatumFeature", "DrwDatumFeature"},
                                                {"DftDatumTarget", "DrwDatumTarget"},
                                                {"DftGDT", "DrwGDT"},
                                                {"DftRough", "DrwRough"}};

constexpr std::monostate kUnset;
constexpr struct Absent {
} kAbsent;

/// The lay symbol and the eight texts of a roughness symbol.
const QelListValQelUnicodeString kNineEmptyTexts(std::vector<QelUnicodeString>(9));
/// The symbol list and the texts of a welding symbol.
const QelRawCollint kFourteenZeros(std::vector<int>(14));
const QelListValQelUnicodeString kFifteenEmptyTexts(std::vector<QelUnicodeString>(15));

template <class Initial>
void AddToStartups(std::string_view group, QelAttrKey key, const Initial& initial) {
  if constexpr (!std::is_same_v<Initial, Absent>) {
    const QelAttrDefinition attribute{key, initial};
    // A group is named after its late type, but for two cases.
    QelLateType::Extend(group == "DrwAnnotationComponent" ? kAnnotation : group, {attribute});
    if (group == DfDrwAssociativePosition) {
      QelLateType::Extend(DfDrwAssociativeOrientation, {attribute});
    }
  }
}

bool DefineCatalogs() {
  for (const TypeRow& type : kLateTypes) QelLateType::Define(type.name, type.parent, type.catalog);
#define QEL_ADD_ROW(group, name, type, initial) \
  AddToStartups(#group, QelISpecAttrKey::Intern(#name, kQel##type##Attr), initial);
  QEL_DRAFT_CATALOG_ATTRIBUTES(QEL_ADD_ROW)
  QEL_ANN_CATALOG_ATTRIBUTES(QEL_ADD_ROW)
  QEL_CALLOUT_CATALOG_ATTRIBUTES(QEL_ADD_ROW)
#undef QEL_ADD_ROW
  return true;
}

[[maybe_unused]] const bool kCatalogsDefined = DefineCatalogs();

}  // namespace

std::string_view QelEarlierLateType(std::string_view lateType) {
  for (const auto& [current, earlier] : kEarlierLateTypes) {
    if (current == lateType) return earlier;
  }
  return {};
}
