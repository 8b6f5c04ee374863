/*
 * Checks that no bound kind states a fact that none of its extensions reads. kFields pairs a field
 * of a description row with two functions, one telling whether a row states it and one whether a
 * feature binds an extension that reads it. Unread runs a row through the table on a new feature
 * of its late type and lists the fields that are stated but not read. One test expects that list
 * to be empty for each bound row; the other binds a row with two such fields, to show that the
 * check can fail.
 */
#include <string>
#include <vector>

#include "QelDftAnnotationIsolateAdapt.h"
#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftKindAnnEditor.h"
#include "QelDftKindAnnEltWithFrame.h"
#include "QelDftKindEltWithLeader.h"
#include "QelDftKindLeadersAnchor.h"
#include "QelDftKindTextProperties.h"
#include "QelDftKindVurUpgrade.h"
#include "QelDftTextKindAnnIsolate.h"
#include "QelDftTextKindElementWithStyle.h"
#include "QelDftTextKindSubString.h"
#include "QelDrwAnnotationComponentExt.h"
#include "QelDrwTextAdapter.h"

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "tests/support/ViewTest.h"

namespace {

using Row = QelDftKindDescription;

/// Whether `feature` answers `I` through an extension that reads its row, `Reader` or one derived
/// from it.
template <class I, class Reader>
bool ReadBy(const QelBaseUnknown_var& feature) {
  // The conversion asks the feature for I. A feature that answers it through some other extension
  // fails the cast and counts as not reading.
  const QelHandle<I> answer = feature;
  return QelCast<Reader>(answer.Get()) != nullptr;
}

/// A field of a row, whether a row states it, and whether a feature binds an extension that reads
/// it. The annotation type is missing: the 3D leader toolbox and the displays read it of every
/// annotation.
struct Field {
  std::string_view name;
  bool (*stated)(const Row&);
  bool (*read)(const QelBaseUnknown_var&);
};

// Either extension will do: the editor answers what is authorized and the frame extension guards
// the setters, and both go by the fill and margin facts.
bool ReadsFrameFacts(const QelBaseUnknown_var& feature) {
  return ReadBy<QelIDrwAnnotationEditor, QelDftKindAnnEditor>(feature) ||
         ReadBy<QelIAnnElementWithFrame, QelDftKindAnnEltWithFrame>(feature);
}
bool ReadsIsolateType(const QelBaseUnknown_var& feature) {
  return ReadBy<QelIAnnIsolate, QelDftAnnotationIsolateAdapt>(feature) ||
         ReadBy<QelIAnnIsolate, QelDftTextKindAnnIsolate>(feature);
}
constexpr auto kReadsZones = ReadBy<QelIDrwAnnotationEditor, QelDftKindAnnEditor>;
constexpr auto kReadsStyle = ReadBy<QelIDftElementWithStyle, QelDftDressUpObjectElementWithStyle>;
// For style.paths and style.leaders an extension of the text class is needed; the dress-up class
// is no proof that they are read.
constexpr auto kReadsTextStyle = ReadBy<QelIDftElementWithStyle, QelDftTextKindElementWithStyle>;
constexpr auto kReadsSelection = ReadBy<QelIDrwSubString, QelDftTextKindSubString>;
constexpr auto kReadsLeaders = ReadBy<QelIDftElementWithLeader, QelDftKindEltWithLeader>;

// What counts as stated depends on the field: an optional with a value, a list with entries, a
// pointer that is set. Plain flags have no unset state, so leaders, anchorSymbol and own count
// when false and wholeTextOnly when true; a row that spells out the opposite value goes unnoticed.
// A new field of a row needs an entry here, or the tests pass over it.
constexpr Field kFields[] = {
    {"frame.fill", [](const Row& row) { return row.frame.fill.has_value(); }, ReadsFrameFacts},
    {"frame.margin", [](const Row& row) { return row.frame.margin.has_value(); }, ReadsFrameFacts},
    {"frame.types", [](const Row& row) { return !row.frame.types.empty(); },
     ReadBy<QelIDrwTextProperties, QelDftKindTextProperties>},
    {"applicationZones", [](const Row& row) { return row.applicationZones.has_value(); },
     kReadsZones},
    {"applicationZoneList", [](const Row& row) { return !row.applicationZoneList.empty(); },
     kReadsZones},
    {"isolateType", [](const Row& row) { return row.isolateType.has_value(); }, ReadsIsolateType},
    {"leaderAnchorCount", [](const Row& row) { return row.leaderAnchorCount.has_value(); },
     ReadBy<QelIAnnLeadersAnchor, QelDftKindLeadersAnchor>},
    {"style.type", [](const Row& row) { return !row.style.type.empty(); }, kReadsStyle},
    {"style.defaultAnchorCode",
     [](const Row& row) { return row.style.defaultAnchorCode.has_value(); }, kReadsStyle},
    {"style.paths", [](const Row& row) { return !row.style.paths.empty(); }, kReadsTextStyle},
    {"style.leaders", [](const Row& row) { return !row.style.leaders; }, kReadsTextStyle},
    {"style.leaderDelta", [](const Row& row) { return row.style.leaderDelta.has_value(); },
     kReadsStyle},
    {"text.refusedProperties", [](const Row& row) { return !row.text.refusedProperties.empty(); },
     kReadsSelection},
    {"text.wholeTextOnly", [](const Row& row) { return row.text.wholeTextOnly; }, kReadsSelection},
    {"text.classValues",
     [](const Row& row) {
       // The five share one reader, so a single entry stands for them and setting one of them is
       // enough.
       const Row::ClassValues& values = row.text.classValues;
       return values.expansion || values.justification || values.autoFlip ||
              values.lineSpacingMode || values.lineSpacing;
     },
     ReadBy<QelIDrwText, QelDrwTextAdapter>},
    {"leaders.standardBehavior",
     [](const Row& row) { return row.leaders.standardBehavior.has_value(); }, kReadsLeaders},
    {"leaders.anchorSymbol", [](const Row& row) { return !row.leaders.anchorSymbol; },
     kReadsLeaders},
    {"leaders.own", [](const Row& row) { return !row.leaders.own; },
     ReadBy<QelIDrwAnnotationComponent, QelDrwAnnotationComponentExt>},
    {"upgrade.stampVersion", [](const Row& row) { return row.upgrade.stampVersion != nullptr; },
     ReadBy<QelIVurUpgrade, QelDftKindVurUpgrade>},
};

class KindRowsTest : public ViewTest {
 protected:
  /// The fields that `row` states and that no extension of a feature of `lateType` reads.
  std::vector<std::string_view> Unread(std::string_view lateType, const Row& row) const {
    const QelBaseUnknown_var feature = NewFeature(lateType);
    std::vector<std::string_view> unread;
    // Names come out in table order, which the expected list in the last test has to repeat.
    for (const Field& field : kFields) {
      if (field.stated(row) && !field.read(feature)) unread.push_back(field.name);
    }
    return unread;
  }
};

TEST_F(KindRowsTest, EveryFieldThatAKindStatesIsReadByOneOfItsBindings) {
  const std::vector<Row::Binding> bound = Row::Bound();
  // Without a floor on the number of rows, an empty list would let the loop below pass with
  // nothing checked.
  EXPECT_GE(bound.size(), 10u);
  for (const auto& [lateType, row] : bound) {
    EXPECT_EQ(Unread(lateType, *row), std::vector<std::string_view>{}) << lateType;
  }
}

// A text kind that binds only an editor of its own: its frame types are read by nothing.
constexpr char kEditedKind[] = "TestEditedKind";
[[maybe_unused]] const QelLateType& kEditedType =
    QelLateType::Define(kEditedKind, DfDrwText, kQelDraftCatalog);
QEL_BIND(kEditedKind, QelIDrwAnnotationEditor, QelDftKindAnnEditor);
constexpr QelDrwFrameType kCircle[] = {QelDrwFrameType::Circle};

TEST_F(KindRowsTest, AFieldThatNoBindingReadsIsNamed) {
  // Three fields are stated. The fill is read by the editor and stays off the list; types has no
  // reader; leaders counts because it is false, and needs the text kind's style extension. The row
  // is declared before its binding, so it outlives it.
  constexpr Row kRow{.frame = {.fill = true, .types = kCircle}, .style = {.leaders = false}};
  const QelDftKindBinding bound(kEditedKind, kRow);
  // The text's own style and selection are no readers of a row.
  EXPECT_EQ(Unread(kEditedKind, kRow),
            (std::vector<std::string_view>{"frame.types", "style.leaders"}));
}

}  // namespace
