/*
 * Lists the attributes of the drafting late types once, as macro tables, and turns each row into a
 * key getter. The catalog source expands the same tables again to fill the startups, so a getter
 * and the attribute's definition cannot drift apart. Here a row's name and type yield a key from
 * QelISpecAttrKey::Intern and its startup value is dropped; there the group also selects the late
 * type to extend. A getter therefore only hands out a key: whether a feature has the attribute
 * depends on its late type and on AddAttribute.
 */
#pragma once

// The late types of the drafting catalogs and the keys of their attributes.

#include <string_view>

#include "platform/feature/QelISpecAttrKey.h"

// The default in the table of late types: a type defined there without a catalog goes into this
// one. The catalog has no bearing on descent. AnnIndicatorEdge belongs to the next catalog, yet
// its parent DrwAnnotation belongs to this one.
inline constexpr char kQelDraftCatalog[] = "DraftCatalog.feat";
inline constexpr char kQelAnnCatalog[] = "AnnCatalog.feat";
inline constexpr char kQelCalloutCatalog[] = "QelAnnCallout.feat";

// Parent of DftBalloon, DftCoordDimension, DftDatumFeature, DftDatumTarget and AnnCalloutText, so
// listing the members of this type returns those as well. Code that wants plain texts alone has to
// compare the exact type name. Compare these constants as string views, since == between two char
// arrays compares addresses.
inline constexpr char DfDrwText[] = "DrwText";
inline constexpr char DfAnnIndicatorEdge[] = "AnnIndicatorEdge";
// A root type, not an annotation, so the rows of DrwAnnotation do not reach it. That is why its
// child DftArrow has a DrwAliasName row of its own.
inline constexpr char DfDrwLeader[] = "DrwLeader";
inline constexpr char DfDrwTable[] = "DrwTable";
inline constexpr char DfDrwAnnFrame[] = "DrwAnnFrame";
inline constexpr char DfDrwAssociativePosition[] = "DrwAssociativePosition";
// Has no rows under its own name. Rows of the group DrwAssociativePosition that have a place in
// the startup are applied to this type too, so Type3D starts as 0 in both, and a change to that
// group changes both types.
inline constexpr char DfDrwAssociativeOrientation[] = "DrwAssociativeOrientation";

/// A view callout, the startups that callouts are made from, the text at each of its extremities,
/// and the preview of a callout, which offers a callout's data but is no feature of a document.
inline constexpr char DfAnnCallout[] = "AnnCallout";
// This type and the next two derive from AnnCallout and have no rows of their own. Their
// attributes are declared on the parent, whose getters serve for them, and a query for AnnCallout
// finds them too.
inline constexpr char DfAnnSectionCallout[] = "AnnSectionCallout";
inline constexpr char DfAnnProjectionCallout[] = "AnnProjectionCallout";
inline constexpr char DfAnnMultiPlaneSectionCallout[] = "AnnMultiPlaneSectionCallout";
// Derives from DrwText, so the DrwText getters serve for it. It is no kind of AnnCallout, although
// a callout aggregates it.
inline constexpr char DfAnnCalloutText[] = "AnnCalloutText";
// Defined without a parent and without rows. A test for AnnCallout does not match it, so code that
// handles both must ask for both.
inline constexpr char DfQelAnnTransientCallout[] = "QelAnnTransientCallout";

/// The late type of an earlier release whose defaults migrate into those of `lateType`; empty when
/// it has none.
QEL_API std::string_view QelEarlierLateType(std::string_view lateType);

// One row for each attribute: group, name, type, startup value. The key's getter is called
// GetKey<group><name>. `kAbsent` attributes are not in the startup; `AddAttribute` gives them to
// single features.
// clang-format off
#define QEL_DRAFT_CATALOG_ATTRIBUTES(ROW)                                  \
  ROW(DrwAnnotation,          AnnPositionX,          Real,          0.0)     \
  ROW(DrwAnnotation,          AnnPositionY,          Real,          0.0)     \
  ROW(DrwAnnotation,          Orientation,           Real,          0.0)     \
  ROW(DrwAnnotation,          PositionAssoc,         Child,         kUnset)  \
  ROW(DrwAnnotation,          OrientationAssoc,      Child,         kUnset)  \
  ROW(DrwAnnotation,          DrwAliasName,          String,        kUnset)  \
  ROW(DrwAnnotation,          Context,               String,        kAbsent) \
  ROW(DrwAnnotationComponent, OrientationReference,  Integer,       0)       \
  ROW(DrwAnnotationComponent, GlobalFrame,           Child,         kUnset)  \
  ROW(DrwAnnotationComponent, GlobalTextStyle,       Reference,     kUnset)  \
  ROW(DrwAnnotationComponent, LeaderList,            ChildList,     kUnset)  \
  ROW(DrwAnnotationComponent, Leader3DList,          ChildList,     kUnset)  \
  ROW(DrwAnnotationComponent, LeadersVisualization,  Integer,       kUnset)  \
  ROW(DrwAnnotationComponent, AnchorLeaderDelta,     RealList,      kUnset)  \
  ROW(DrwAnnotationComponent, AnchorLeaderSymbol,    Integer,       kUnset)  \
  ROW(DrwAnnotationComponent, LeaderStd,             Boolean,       kUnset)  \
  ROW(DrwAnnotationComponent, InactivationFlag,      Child,         kUnset)  \
  ROW(DrwAnnotationComponent, Version,               Integer,       kUnset)  \
  ROW(DrwAnnotationComponent, ValueList,             RealList,      kUnset)  \
  ROW(DrwText,                RTFString,             String,        u"")     \
  ROW(DrwText,                AnchorPos,             Integer,       0)       \
  ROW(DrwText,                SubTextFrame,          Integer,       0)       \
  ROW(DrwText,                TextGlobalParameter,   Integer,       0)       \
  ROW(DrwText,                TextGlobalParameter2,  Integer,       0)       \
  ROW(DrwText,                LineSpacing,           Real,          0.0)     \
  ROW(DrwText,                CharSlant,             Real,          0.0)     \
  ROW(DrwText,                AutoFlip,              Integer,       kUnset)  \
  ROW(DrwText,                WrappingWidth,         Real,          kUnset)  \
  ROW(DrwText,                SupOffset,             Real,          kUnset)  \
  ROW(DrwText,                SupSize,               Real,          kUnset)  \
  ROW(DrwText,                SubOffset,             Real,          kUnset)  \
  ROW(DrwText,                SubSize,               Real,          kUnset)  \
  ROW(DrwText,                OffsetScript,          Real,          kUnset)  \
  ROW(DrwText,                SizeScript,            Real,          kUnset)  \
  ROW(DrwText,                VariableList,          PinnedList,    kUnset)  \
  ROW(DrwText,                Variable,              ReferenceList, kUnset)  \
  ROW(DrwText,                DefinitionList,        StringList,    kUnset)  \
  ROW(DrwText,                OSTRELTimeStamp,       IntegerList,   kUnset)  \
  ROW(DrwText,                ObjectList,            Reference,     kUnset)  \
  ROW(DrwText,                FrameContent,          Reference,     kUnset)  \
  ROW(DrwText,                DisplayModeTextBox,    Integer,       kAbsent) \
  ROW(DrwText,                ListAppKey,            StringList,    kAbsent) \
  ROW(DrwLeader,              XList,                 RealList,      kUnset)  \
  ROW(DrwLeader,              YList,                 RealList,      kUnset)  \
  ROW(DrwLeader,              GapList,               RealList,      kUnset)  \
  ROW(DrwLeader,              PointAssoc,            Child,         kUnset)  \
  ROW(DrwLeader,              OrientAssoc,           Child,         kUnset)  \
  ROW(DrwLeader,              LeaderList,            ChildList,     kUnset)  \
  ROW(DrwLeader,              AttachElem,            Reference,     kUnset)  \
  ROW(DrwLeader,              LeadAngle,             Real,          0.0)     \
  ROW(DrwLeader,              LeadAngletype,         Integer,       0)       \
  ROW(DrwLeader,              AnchorPoint,           Integer,       0)       \
  ROW(DrwLeader,              SymbolType,            Integer,       kUnset)  \
  ROW(DrwLeader,              SymbolTypeTail,        Integer,       kUnset)  \
  ROW(DrwLeader,              MoveMode,              Integer,       kAbsent) \
  ROW(DftArrow,               PointAssocTail,        Child,         kUnset)  \
  ROW(DftArrow,               DrwAliasName,          String,        kUnset)  \
  ROW(DftArrow,               ScaleOnExtremities,    Boolean,       kAbsent) \
  ROW(DftGDT,                 ToleranceType,         IntegerList,   kUnset)  \
  ROW(DftGDT,                 BoxNumber,             IntegerList,   kUnset)  \
  ROW(DftGDT,                 StringList,            StringList,    kUnset)  \
  ROW(DftGDT,                 IndicatorRows,         ChildList,     kUnset)  \
  ROW(DftGDT,                 UpperText,             String,        kUnset)  \
  ROW(DftGDT,                 LowerText,             String,        kUnset)  \
  ROW(DftGDT,                 TextGlobalParameter,   Integer,       kUnset)  \
  ROW(DftGDT,                 TextGlobalParameter2,  Integer,       kUnset)  \
  ROW(DftGDT,                 AnchorPosition,        Integer,       kUnset)  \
  ROW(DftGDT,                 LeaderDeltaPos,        IntegerList,   kUnset)  \
  ROW(DftGDT,                 LeaderDelta,           RealList,      kUnset)  \
  ROW(DftRough,               Texts,                 StringList,    kNineEmptyTexts) \
  ROW(DftRough,               GlobalParameter,       Integer,       0)       \
  ROW(DftRough,               AnchorPosition,        Integer,       kUnset)  \
  ROW(DrwWelding,             WeldingSymbols,        IntegerList,   kFourteenZeros) \
  ROW(DrwWelding,             EncodedStrings,        StringList,    kFifteenEmptyTexts) \
  ROW(DrwWelding,             IdentificationLine,    Integer,       0)       \
  ROW(DrwWelding,             IsStaggered,           Integer,       0)       \
  ROW(DrwWelding,             GlobalParameter,       Integer,       0)       \
  ROW(DrwWelding,             LineSpacing,           Real,          kUnset)  \
  ROW(DrwTable,               CellList,              ChildList,     kUnset)  \
  ROW(DrwTable,               CellAttributeList,     IntegerList,   kUnset)  \
  ROW(DrwTable,               ColSize,               RealList,      kUnset)  \
  ROW(DrwTable,               RowSize,               RealList,      kUnset)  \
  ROW(DrwTable,               SizeColRowList,        RealList,      kUnset)  \
  ROW(DrwTable,               RowMargin,             RealList,      kUnset)  \
  ROW(DrwTable,               ColMargin,             RealList,      kUnset)  \
  ROW(DrwTable,               CellMargin,            RealList,      kUnset)  \
  ROW(DrwTable,               SizeColRowTable,       Integer,       kUnset)  \
  ROW(DrwTable,               InvertAtt,             Integer,       kUnset)  \
  ROW(DrwTable,               GlobalParameter,       Integer,       kUnset)  \
  ROW(DrwTable,               AnchorPoint,           Integer,       kUnset)  \
  ROW(DrwTable,               NextTable,             Reference,     kUnset)  \
  ROW(DrwTable,               PSLinks,               ReferenceList, kUnset)  \
  ROW(DrwTable,               AssociatedBOM,         Reference,     kAbsent) \
  ROW(DrwAssociativePosition, Type3D,                Boolean,       0)       \
  ROW(DrwAssociativePosition, XLocal,                Real,          kAbsent) \
  ROW(DrwAssociativePosition, YLocal,                Real,          kAbsent)

// A type token completes the name of a constant: RealList becomes kQelRealListAttr, so a new token
// needs such a constant first. A startup value of kUnset defines the attribute without a value,
// whereas 0 or u"" gives it one. The value tokens are names that only the catalog source knows;
// the getters ignore them, so including this header does not require them. Ann3DLeader is a root
// type and therefore repeats rows such as XList and YList instead of taking them from DrwLeader.
#define QEL_ANN_CATALOG_ATTRIBUTES(ROW)                                      \
  ROW(Ann3DLeader,            XList,                 RealList,      kUnset)  \
  ROW(Ann3DLeader,            YList,                 RealList,      kUnset)  \
  ROW(Ann3DLeader,            ZList,                 RealList,      kUnset)  \
  ROW(Ann3DLeader,            PointAssoc,            Child,         kUnset)  \
  ROW(Ann3DLeader,            OrientAssoc,           Child,         kUnset)  \
  ROW(Ann3DLeader,            SymbolType,            Integer,       kUnset)  \
  ROW(Ann3DLeader,            SymbolTypeTail,        Integer,       kUnset)  \
  ROW(Ann3DLeader,            AnchorPoint,           Integer,       0)       \
  ROW(AnnIndicatorWithCaption, Caption,              String,        u"")     \
  ROW(AnnAdjacentIndicator,   Symbol,                Integer,       0)       \
  ROW(AnnAdjacentIndicator,   HasCaption,            Boolean,       0)       \
  ROW(AnnIndicatorRow,        Indicators,            ChildList,     kUnset)  \
  ROW(AnnIndicatorRow,        Indication,            Child,         kUnset)  \
  ROW(AnnIndicatorEdge,       RtfStringList,         StringList,    kUnset)  \
  ROW(AnnIndicatorEdge,       AnchorPosition,        Integer,       kUnset)  \
  ROW(AnnIndicatorEdge,       Blanking,              Integer,       0)       \
  ROW(AnnIndicatorEdge,       Scale,                 Integer,       0)       \
  ROW(AnnIndicatorEdge,       LineSpacing,           Real,          0.0)

// A callout's definition and its two texts. Everything else that it stores is a named property.
#define QEL_CALLOUT_CATALOG_ATTRIBUTES(ROW)                                  \
  ROW(AnnCallout,             ProfileSpec,           Reference,     kUnset)  \
  ROW(AnnCallout,             FirstExtremityText,    Child,         kUnset)  \
  ROW(AnnCallout,             SecondExtremityText,   Child,         kUnset)
// clang-format on

#define QEL_KEY_GETTER(group, name, type, initial)                                  \
  static QelAttrKey GetKey##group##name() {                                         \
    static const QelAttrKey key = QelISpecAttrKey::Intern(#name, kQel##type##Attr); \
    return key;                                                                     \
  }

// Each getter interns its key on the first call and afterwards returns the stored address, so
// repeated calls do not search. It may run before the startups are filled: whichever comes first
// creates the key and the other finds it. Keys are matched by name and type, not by group.
// GetKeyDftGDTAnchorPosition and GetKeyDftRoughAnchorPosition return the same pointer, both being
// Integer attributes called AnchorPosition, so a key does not tell which late type it was taken
// for.
struct QelKeySetDraftCatalog {
  // Rows marked kAbsent get a getter too. GetKeyDrwTextListAppKey gives a key, but a new text
  // lacks the attribute until AddAttribute is called with it, and a write before that answers
  // kQelFail. Getters of the group DrwAnnotationComponent name attributes that are defined on
  // DrwAnnotation.
  QEL_DRAFT_CATALOG_ATTRIBUTES(QEL_KEY_GETTER)
};

// Derived types without rows use the getters of their ancestors: the symbol of an
// AnnIntersectionPlaneIndicator is reached through GetKeyAnnAdjacentIndicatorSymbol, its caption
// through GetKeyAnnIndicatorWithCaptionCaption. Group and name are joined without a separator, and
// the result must be unique within one struct.
struct QelKeySetAnnCatalog {
  QEL_ANN_CATALOG_ATTRIBUTES(QEL_KEY_GETTER)
};

// The two texts are Child attributes: the callout is their father, and replacing or unsetting one
// deletes the old text. ProfileSpec is a plain reference, so unsetting it leaves the target alone,
// and deleting the target only empties the attribute.
struct QelKeySetCalloutCatalog {
  QEL_CALLOUT_CATALOG_ATTRIBUTES(QEL_KEY_GETTER)
};

#undef QEL_KEY_GETTER
