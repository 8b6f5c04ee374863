#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Glossmark.h"

#include "platform/annotation/QelDrwTextProperty.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDrwAnnotationType.h"
#include "platform/drafting/QelDrwFrameType.h"

/// Where a kind's style keeps one group of settings: a group name, or the whole name of a value.
struct QelDftStylePath {
  std::string_view name;
  std::string_view path;
};

/// What a kind of annotation only answers and never computes, as one `constexpr` row. The shared
/// extensions `QelDftKind…` of this module and `QelDftTextKind…` of the text's read it; a kind
/// binds its row to its late type with `GLOSSMARK_BIND_KIND`. A row names only the fields in which
/// its kind differs: a field left out gives the answer of the base that the shared extension
/// derives from. `tests/annotation/KindRowsTest.cpp` fails on a field that no binding of its kind
/// reads.
struct GLOSSMARK_API QelDftKindDescription {
  /// What a kind's leaders refuse of the platform's.
  struct Leaders {
    /// What a read of the standard behaviour answers, for a kind whose leaders have none to switch
    /// and refuse a write with `kQelNotImplemented`: `kQelNotImplemented`, or `kQelClassValue`
    /// where the caller's preset value stands (a null output is then refused). None: the
    /// platform's setting.
    std::optional<QelResult> standardBehavior = {};
    /// False where the leaders carry no anchor symbol: its write and read answer
    /// `kQelNotImplemented`.
    bool anchorSymbol = true;
    /// False where the element has no leaders of its own and answers their interface only to
    /// refuse it, as the text of a callout, whose leaders are the callout's. See `QelOwnLeaders`.
    bool own = true;
  };

  /// How a stored annotation of the kind takes the current version, through its own model.
  struct Upgrade {
    /// Writes `version` into `annotation`; none where the kind keeps no version of its own.
    QelResult (*stampVersion)(QelBaseUnknown& annotation, int version) = nullptr;
  };

  /// A character spacing that a kind fixes. Its integer form counts `codesPerUnit` to 1.
  struct Expansion {
    double value;
    int codesPerUnit;
    /// To the nearest code.
    constexpr int Code() const {
      const double codes = value * codesPerUnit;
      return static_cast<int>(codes < 0 ? codes - 0.5 : codes + 0.5);
    }
  };

  /// The values that a kind built on a text supplies in place of stored ones, once a check has
  /// answered `kQelClassValue` for them. A value left out is not supplied.
  struct ClassValues {
    /// Property and parameter "Expansion".
    std::optional<Expansion> expansion = {};
    /// Property "Justification".
    std::optional<int> justification = {};
    /// Text parameter "AutoFlip".
    std::optional<int> autoFlip = {};
    /// Text parameter "LineSpacingMode".
    std::optional<int> lineSpacingMode = {};
    /// Text parameter "LineSpacing", in mm: `perSize` times the size of the characters, plus
    /// `base`.
    struct LineSpacing {
      double perSize;
      double base = 0;
    };
    std::optional<LineSpacing> lineSpacing = {};
  };

  struct Frame {
    /// Whether an editor and the frame's own interface let the frame be filled.
    std::optional<bool> fill = {};
    /// Whether they let its margins be set.
    std::optional<bool> margin = {};
    /// The frame types that the whole annotation takes, in the order that they are offered; a
    /// selection takes none.
    std::span<const QelDrwFrameType> types = {};
  };

  struct Style {
    /// The name of the kind's style in a drafting standard.
    std::string_view type = {};
    /// The anchor code that the platform reads as the kind's default.
    std::optional<int> defaultAnchorCode = {};
    /// Where the style keeps "AnchorPoint", "OrientationAndAngle", "Blanking" (groups) and
    /// "DisplayUnit", "ApplyScale", "Display" (whole names). A name left out is skipped.
    std::span<const QelDftStylePath> paths = {};
    /// Whether the style's "Leader" group goes to the leaders, in both directions.
    bool leaders = true;
    /// The leaders' anchor delta when neither the annotation nor its style gives one; none leaves
    /// it to the style extension.
    std::optional<double> leaderDelta = {};
  };

  /// What a kind built on a text refuses of it.
  struct Text {
    /// Properties that the kind refuses, such as kerning: the text refuses them in every form, a
    /// selection refuses their integer writes at once.
    std::span<const QelDrwTextProperty> refusedProperties = {};
    /// Whether a property written to a selection goes to the whole text.
    bool wholeTextOnly = false;
    ClassValues classValues = {};
  };

  /// The annotation type under which the platform gives a leader's default symbol; none for a kind
  /// that it knows as any other annotation.
  std::optional<QelDrwAnnotationType> type = {};
  Frame frame = {};
  /// False when an editor offers no application zone for the symbol of a leader.
  std::optional<bool> applicationZones = {};
  /// The application zones that an editor offers, in place of the platform's; none keeps those.
  std::span<const int> applicationZoneList = {};
  /// The type by which an isolated leader keeps the symbol that it had while attached.
  std::optional<QelDrwAnnotationType> isolateType = {};
  /// The number of leader anchors, however many leaders there are.
  std::optional<int> leaderAnchorCount = {};
  Style style = {};
  Text text = {};
  Leaders leaders = {};
  Upgrade upgrade = {};

  constexpr bool Refuses(QelDrwTextProperty property) const {
    return std::ranges::find(text.refusedProperties, property) != text.refusedProperties.end();
  }
  constexpr bool TakesFrame(QelDrwFrameType type) const {
    return std::ranges::find(frame.types, type) != frame.types.end();
  }

  /// The row bound to the nearest late type of `object`'s whole, or an empty row.
  static const QelDftKindDescription& Of(const QelBaseUnknown& object);

  /// A row and the name of the late type that it is bound to.
  struct Binding {
    std::string_view lateType;
    const QelDftKindDescription* kind;
  };
  /// Every row bound now, in the order of binding.
  static std::vector<Binding> Bound();
};

/// The leaders of `object` as the shared bases reach them: null where it answers no leader
/// interface, or one that its kind only refuses.
GLOSSMARK_API QelIDrwEltWithLeader_var QelOwnLeaders(QelBaseUnknown* object);

/// Holds a kind's row bound to a late type for as long as it lives; a late type has one row. See
/// `GLOSSMARK_BIND_KIND`.
class GLOSSMARK_API QelDftKindBinding {
 public:
  QelDftKindBinding(std::string_view lateType, const QelDftKindDescription& kind);
  ~QelDftKindBinding();
  QelDftKindBinding(const QelDftKindBinding&) = delete;
  QelDftKindBinding& operator=(const QelDftKindBinding&) = delete;

 private:
  const QelMetaClass& lateType_;
  const QelDftKindDescription& kind_;
};

/// Binds a kind's description to its late type, and to the types that inherit it, while the
/// library is loaded.
#define GLOSSMARK_BIND_KIND(lateType, kind) \
  static const QelDftKindBinding kKindBinding##kind(lateType, kind)

/// Declares `Class` as the shared extension `Base` for one kind, and binds it to the kind's late
/// type for `I` with the creator `CreateBOA<I><Class>`. `Base` reads the kind's description.
#define GLOSSMARK_KIND_BOA(lateType, I, Class, Base) \
  GLOSSMARK_KIND_CLASS(Class, Base);                 \
  QEL_BIND_BOA(lateType, I, Class)

/// The same with the creator `CreateTIE<I><Class>`, for a kind that exports that name.
#define GLOSSMARK_KIND_TIE(lateType, I, Class, Base) \
  GLOSSMARK_KIND_CLASS(Class, Base);                 \
  QEL_BIND_TIE(lateType, I, Class)

#define GLOSSMARK_KIND_CLASS(Class, Base) \
  class Class : public Base {             \
    GLOSSMARK_CLASS(Class, Base);         \
  }
