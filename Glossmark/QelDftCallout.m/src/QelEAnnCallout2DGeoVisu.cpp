#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "QelAnnBuildStatusToolbox.h"
#include "QelAnnCalloutBuildToolbox.h"
#include "QelAnnCalloutStore.h"
#include "QelAnnCalloutTextProxy.h"
#include "QelAnnColorStatusNotif.h"
#include "QelDrwLeaderRep.h"
#include "QelIAnnCalloutModel.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelCheck.h"
#include "platform/system/QelSettingRepository.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelVisManager.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

/// What a representation type draws.
struct RepTypeRow {
  bool cuttingLine;
  bool secondExtremity;
  bool extremities;
  bool corners;
  /// Also the second text.
  bool secondArrow;
};

constexpr RepTypeRow kRepTypes[] = {
    /* Lines, corners and arrows */ {true, true, true, true, true},
    /* Lines and arrows */ {true, false, false, false, true},
    /* Corners and arrows */ {false, true, true, true, true},
    /* Only one arrow */ {false, false, true, false, false},
};

/// The head symbols of the arrow symbols 0 to 3; any other is simple.
constexpr QelSymbolType kArrowHeads[] = {QelSymbolType::SimpleArrow, QelSymbolType::FilledArrow,
                                         QelSymbolType::SymetricArrow, QelSymbolType::ClosedArrow};

/// A callout, and its preview, which offers the same data.
constexpr std::string_view kShownTypes[] = {DfAnnCallout, DfQelAnnTransientCallout};

/// The line type of the corners, whatever the extremity lines have.
constexpr int kCornerLineType = 1;

using Corner = std::array<QelMathPoint2D, 3>;

/// The stored geometry and the display values of a callout, read at once.
struct Drawing {
  int version = 0;
  double scale = 1.0;
  unsigned int repType = 0;
  std::vector<QelMathPoint2D> line;
  std::array<QelMathLine2D, 2> extremities;
  std::array<QelMathLine2D, 2> arrows;
  QelColor color;
  unsigned int cutThickness = 1;
  unsigned int cutLineType = 4;
  unsigned int extThickness = 4;
  unsigned int extLineType = 1;
  double cornersLength = 5.0;
  unsigned int arrowThickness = 1;
  double headAngle = 30.0;
  double headLength = 3.0;
  unsigned int arrowSymbol = 0;
  bool arrowTail = false;

  const RepTypeRow& Draws() const { return kRepTypes[repType]; }
};

QelGraphicAttributeSet LineAttributes(const QelColor& color, unsigned int lineType,
                                      unsigned int thickness) {
  QelGraphicAttributeSet attributes;
  attributes.SetColorRGBA({color.red, color.green, color.blue});
  attributes.SetLineType(static_cast<int>(lineType));
  attributes.SetThickness(static_cast<int>(thickness));
  QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::CalloutLine, attributes);
  return attributes;
}

/// The corners at the inner vertices; one with an arm shorter than the length tolerance is left
/// out, since it has no direction.
std::vector<Corner> ComputeCorners(std::span<const QelMathPoint2D> line, double length) {
  std::vector<Corner> corners;
  if (!QEL_CHECK(line.size() >= 2)) return corners;
  constexpr double kTolerance = GetDrwTolerance(QelDrwTolerance::Length);
  corners.reserve(line.size() - 2);
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    const QelMathPoint2D vertex = line[i];
    if (vertex.DistanceTo(line[i - 1]) < kTolerance ||
        vertex.DistanceTo(line[i + 1]) < kTolerance) {
      continue;
    }
    corners.push_back({vertex + QelMathDirection2D(line[i - 1] - vertex) * length, vertex,
                       vertex + QelMathDirection2D(line[i + 1] - vertex) * length});
  }
  return corners;
}

void Add(Qel2DBagRep& bag, QelRef<Qel2DRep> rep) { bag.AddChildIfAny(std::move(rep)); }

void DrawCuttingLine(Qel2DBagRep& bag, const Drawing& drawing) {
  if (!QEL_CHECK(drawing.line.size() >= 2)) return;
  const auto rep = QelMake<Qel2DCustomRep>();
  rep->Add<Qel2DLineGP>(LineAttributes(drawing.color, drawing.cutLineType, drawing.cutThickness),
                        drawing.line);
  rep->SetBoundingElement(Qel2DBoundingBox::Around(drawing.line));
  Add(bag, rep);
}

void DrawExtremity(Qel2DBagRep& bag, const Drawing& drawing, const QelMathLine2D& extremity) {
  const std::vector points{extremity.GetOrigin(), extremity.EvalPoint(1)};
  const auto rep = QelMake<Qel2DLineRep>(points, QelLineMode::Open);
  rep->SetGraphicAttributeSet(
      LineAttributes(drawing.color, drawing.extLineType, drawing.extThickness));
  rep->SetBoundingElement(Qel2DBoundingBox::Around(points));
  Add(bag, rep);
}

void DrawCorners(Qel2DBagRep& bag, const Drawing& drawing) {
  const auto rep = QelMake<Qel2DCustomRep>();
  const QelGraphicAttributeSet attributes =
      LineAttributes(drawing.color, kCornerLineType, drawing.extThickness);
  for (const Corner& corner : ComputeCorners(drawing.line, drawing.cornersLength)) {
    rep->Add<Qel2DLineGP>(attributes, std::vector<QelMathPoint2D>(corner.begin(), corner.end()));
    rep->AddBoundingElement(Qel2DBoundingBox::Around(corner));
  }
  Add(bag, rep);
}

void DrawArrow(Qel2DBagRep& bag, const Drawing& drawing, const QelMathLine2D& arrow) {
  QelDrwLeaderRepData data;
  data.points = {arrow.GetOrigin(), arrow.EvalPoint(1)};
  data.head.symbol = drawing.arrowSymbol < std::size(kArrowHeads) ? kArrowHeads[drawing.arrowSymbol]
                                                                  : QelSymbolType::SimpleArrow;
  // The leader rep takes half the opening of the head.
  data.head.size = {static_cast<float>(drawing.headLength / drawing.scale),
                    static_cast<float>(drawing.headAngle / 2)};
  data.version = drawing.version < kFirstCalloutVersionWithLeaderRep5 ? 4 : 5;
  const auto rep = QelMake<QelDrwLeaderRep>(data);
  QelVisPropertiesValues values;
  values.color = drawing.color;
  values.lineType = kQelSolidLine;
  values.width = static_cast<int>(drawing.arrowThickness);
  rep->ApplyVisProperties(values);
  QelGraphicAttributeSet attributes = rep->GetGraphicAttributeSet();
  QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::CalloutLine, attributes);
  rep->SetGraphicAttributeSet(attributes);
  Add(bag, rep);
}

/// The drawn cutting line runs from the end of one extremity line to the end of the other.
void JoinExtremities(Drawing& drawing) {
  drawing.line.front() = drawing.extremities[0].EvalPoint(1);
  drawing.line.back() = drawing.extremities[1].EvalPoint(1);
}

/// Reads each value just before what it draws; the first read that fails, or gives a value out of
/// range, ends the drawing there.
QelResult DrawGeometry(QelIAnnCalloutModel& model, Qel2DBagRep& bag, Drawing& drawing) {
  const RepTypeRow& draws = drawing.Draws();
  if (draws.cuttingLine) {
    QEL_REQUIRE(QelSucceeded(model.GetCutLineThick(drawing.cutThickness)));
    QEL_REQUIRE(QelSucceeded(model.GetCutLineLineType(drawing.cutLineType)));
    DrawCuttingLine(bag, drawing);
  }
  QEL_REQUIRE(QelSucceeded(model.GetExtThick(drawing.extThickness)));
  QEL_REQUIRE(QelSucceeded(model.GetExtLineType(drawing.extLineType)));
  if (draws.extremities) DrawExtremity(bag, drawing, drawing.extremities[0]);
  if (draws.secondExtremity) DrawExtremity(bag, drawing, drawing.extremities[1]);
  if (draws.corners) {
    QEL_REQUIRE(QelSucceeded(model.GetCornersLength(drawing.cornersLength)));
    DrawCorners(bag, drawing);
  }
  QEL_REQUIRE(QelSucceeded(model.GetArrowThick(drawing.arrowThickness)));
  QEL_REQUIRE(QelSucceeded(model.GetArrowHeadAngle(drawing.headAngle)));
  QEL_REQUIRE(QelSucceeded(model.GetArrowHeadLength(drawing.headLength)));
  QEL_REQUIRE(QelSucceeded(model.GetArrowSymbol(drawing.arrowSymbol)));
  QEL_REQUIRE(QelSucceeded(model.GetArrowAttachMode(drawing.arrowTail)));
  DrawArrow(bag, drawing, drawing.arrows[0]);
  if (draws.secondArrow) DrawArrow(bag, drawing, drawing.arrows[1]);
  return kQelOk;
}

void AddTextRep(Qel2DBagRep& texts, const QelIDrwText_var& text) {
  if (!QEL_CHECK(text && !text.IsNull())) return;
  const QelRef<Qel2DRep> rep = QelVisManager::GetVisManager().BuildRep(text.Get());
  if (!QEL_CHECK_POINTER(rep)) return;
  Add(texts, rep);
}

constexpr char kSettings[] = "QelNaltToolsOptions";
constexpr QelColor kBuildErrorColor{255, 0, 128};
constexpr QelColor kNotPerpendicularColor{22, 222, 18};

/// The repository of the status colours, opened once, and made when it is not there yet.
QelSettingRepository* Settings() {
  static QelSettingRepository* found = nullptr;
  if (!found) found = QelSettingRepository::GetRepository(kSettings, /*create=*/true);
  return found;
}

/// The colour of a callout that is not square to its view, if it is to be shown in one.
std::optional<QelColor> NotPerpendicularColor() {
  const QelSettingRepository* const settings = Settings();
  if (!settings) return std::nullopt;
  std::vector<int> shown;
  if (QelSucceeded(settings->ReadSetting("NotPerpendicularCallout", shown)) && shown.size() == 1 &&
      shown[0] == 0) {
    return std::nullopt;
  }
  std::vector<int> color;
  if (QelFailed(settings->ReadSetting("NotPerpendicularCalloutColor", color)) ||
      color.size() != 3) {
    return kNotPerpendicularColor;
  }
  return QelColor{color[0], color[1], color[2]};
}

/// What the last build of the rep found; a callout is shown in its own colours until then.
struct Status {
  bool buildError = false;
  bool perpendicular = true;

  std::optional<QelColor> Color() const {
    if (buildError) return kBuildErrorColor;
    if (perpendicular) return std::nullopt;
    return NotPerpendicularColor();
  }
};

}  // namespace

/// The display of a callout: its cutting line, extremity lines, corners and arrows in its own
/// colours, and the reps of its two texts, the whole in a status colour when its build failed or
/// its cutting plane is not square to the view.
class QelEAnnCallout2DGeoVisu : public QelExtIVisu {
  GLOSSMARK_CLASS(QelEAnnCallout2DGeoVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override;
  QelRepChange ModifyRep(const QelNotification& notification) override;
  QelResult BuildRepPath(QelPathElement& path, QelRepPath& reps) override;
  QelResult BuildHighlightLook(QelPathElement& path, QelRepPath& reps) override;
  QelResult DecodeGraphic(QelPickPath& picked, QelPathElement& path) override;

 private:
  /// Fills the bag from the stored data; stops at the first value that cannot be read.
  QelResult BuildGeometry(QelIAnnCalloutModel& model, Qel2DBagRep& geometry, Drawing& drawing);
  void ApplyStatusColor(Qel2DRep* rep) const;
  /// The proxy of a text, made at its first pick.
  QelBaseUnknown* ProxyOf(int text, QelBaseUnknown* object);
  /// The callout rep, then, for a proxy of one of its texts, the text bag and the text's rep.
  QelResult AppendTextPath(QelPathElement& path, QelRepPath& reps);

  Status status_;
  std::array<QelBaseUnknown_var, 2> proxies_;
};

QelRef<Qel2DRep> QelEAnnCallout2DGeoVisu::BuildRep() {
  const auto callout = QelMake<Qel2DBagRep>();
  const auto geometry = QelMake<Qel2DBagRep>();
  const auto texts = QelMake<Qel2DBagRep>();
  Add(*callout, geometry);
  Add(*callout, texts);
  const QelIAnnCalloutModel_var model = this;
  if (!QEL_CHECK_HANDLE(model)) return callout;
  Drawing drawing;
  // A callout without its cutting line (`kQelFalse`) draws nothing more.
  if (const QelResult built = BuildGeometry(*model, *geometry, drawing);
      QelFailed(built) || built == kQelFalse) {
    return callout;
  }
  std::array<QelIDrwText_var, 2> extremityTexts;
  if (QelFailed(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(GetImpl(), extremityTexts[0],
                                                                 extremityTexts[1]))) {
    return callout;
  }
  AddTextRep(*texts, extremityTexts[0]);
  if (drawing.Draws().secondArrow) AddTextRep(*texts, extremityTexts[1]);
  ApplyStatusColor(callout.Get());
  return callout;
}

QelResult QelEAnnCallout2DGeoVisu::BuildGeometry(QelIAnnCalloutModel& model, Qel2DBagRep& geometry,
                                                 Drawing& drawing) {
  QelBaseUnknown* const callout = GetImpl();
  drawing.version = QelDrwAnnComponentServices::GetVersionNumber(callout);
  QEL_REQUIRE(QelSucceeded(QelAnnCalloutBuildToolbox::GetCalloutViewScale(callout, drawing.scale)));
  QEL_REQUIRE(QelSucceeded(model.GetRepType(drawing.repType)));
  if (QelFailed(QelAnnCalloutBuildToolbox::ReadCuttingLineVertices(callout, drawing.line)) ||
      drawing.line.size() < 2) {
    return kQelFalse;
  }
  QEL_REQUIRE(QelSucceeded(QelAnnCalloutBuildToolbox::ReadExtremities(
      callout, drawing.extremities[0], drawing.extremities[1])));
  JoinExtremities(drawing);
  QEL_REQUIRE(QelSucceeded(
      QelAnnCalloutBuildToolbox::ReadArrows(callout, drawing.arrows[0], drawing.arrows[1])));
  bool error = false;
  QEL_REQUIRE(QelSucceeded(QelAnnBuildStatusToolbox::GetBuildErrorStatus(callout, error)));
  status_.buildError = error;
  status_.perpendicular = QelAnnCalloutBuildToolbox::IsPerpendicular(callout);
  unsigned int red = 0;
  unsigned int green = 0;
  unsigned int blue = 0;
  QEL_REQUIRE(QelSucceeded(model.GetGlobalColor(red, green, blue)));
  drawing.color = {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
  QelGraphicAttributeSet attributes;
  attributes.SetColorRGBA(drawing.color);
  geometry.SetGraphicAttributeSet(attributes);
  geometry.SetImposesColor(true);
  return DrawGeometry(model, geometry, drawing);
}

void QelEAnnCallout2DGeoVisu::ApplyStatusColor(Qel2DRep* rep) const {
  if (!rep) return;
  rep->SetImposesColor(false);
  const std::optional<QelColor> color = status_.Color();
  if (!color) return;
  QelGraphicAttributeSet attributes = rep->GetGraphicAttributeSet();
  attributes.SetColorRGBA(*color);
  rep->SetGraphicAttributeSet(attributes);
  rep->SetImposesColor(true);
}

QelRepChange QelEAnnCallout2DGeoVisu::ModifyRep(const QelNotification& notification) {
  if (!QelCast<QelAnnColorStatusNotif>(&notification)) {
    return QelExtIVisu::ModifyRep(notification);
  }
  ApplyStatusColor(QelCast<Qel2DBagRep>(GetRep()));
  return QelRepChange::HandledInPlace;
}

QelBaseUnknown* QelEAnnCallout2DGeoVisu::ProxyOf(int text, QelBaseUnknown* object) {
  QelBaseUnknown_var& proxy = proxies_[static_cast<std::size_t>(text)];
  if (!proxy) proxy = QelAnnCalloutTextProxy::Create(object);
  return proxy.Get();
}

QelResult QelEAnnCallout2DGeoVisu::DecodeGraphic(QelPickPath& picked, QelPathElement& path) {
  path.AddChildElement(GetImpl());
  const Qel2DRep* bag = picked.Next();
  const Qel2DRep* rep = picked.Next();
  if (!QEL_CHECK(bag && rep)) return kQelUnexpected;
  QelBaseUnknown* const object = rep->GetModelIdentificator().Get();
  if (!object) return kQelOk;
  std::array<QelIDrwText_var, 2> texts;
  if (!QEL_CHECK(QelSucceeded(
          QelAnnCalloutBuildToolbox::GetExtremititiesTexts(GetImpl(), texts[0], texts[1])))) {
    return kQelUnexpected;
  }
  for (int i = 0; i < 2; ++i) {
    if (object->GetImpl() != texts[static_cast<std::size_t>(i)]->GetImpl()) continue;
    QelBaseUnknown* const proxy = ProxyOf(i, object);
    if (!QEL_CHECK_POINTER(proxy)) return kQelUnexpected;
    path.AddChildElement(proxy);
    return kQelOk;
  }
  QEL_CHECK_MSG(false, "Unexpected situation");
  return kQelOk;
}

QelResult QelEAnnCallout2DGeoVisu::BuildRepPath(QelPathElement& path, QelRepPath& reps) {
  return AppendTextPath(path, reps);
}

QelResult QelEAnnCallout2DGeoVisu::BuildHighlightLook(QelPathElement& path, QelRepPath& reps) {
  return AppendTextPath(path, reps);
}

QelResult QelEAnnCallout2DGeoVisu::AppendTextPath(QelPathElement& path, QelRepPath& reps) {
  Qel2DRep* const current = GetRep();
  if (!current) return kQelFail;
  auto* const callout = QelCast<Qel2DBagRep>(current);
  QEL_REQUIRE_POINTER(callout);
  reps.AddChildElement(callout);
  auto* const proxy = QelCast<QelAnnCalloutTextProxy>(path.Next());
  QelBaseUnknown* const text = proxy ? proxy->GetText() : nullptr;
  if (!text) return kQelOk;
  auto* const texts =
      callout->GetChildCount() == 2 ? QelCast<Qel2DBagRep>(callout->GetChild(2)) : nullptr;
  QEL_REQUIRE_POINTER(texts);
  const QelRef<Qel2DRep> rep = QelVisManager::GetVisManager().BuildRep(text);
  QEL_REQUIRE_POINTER(rep);
  if (!QEL_CHECK_MSG(!rep->GetParents().empty(), "Callout Text Rep without any parent")) {
    return kQelFail;
  }
  reps.AddChildElement(texts);
  reps.AddChildElement(rep.Get());
  return kQelOk;
}

QEL_BIND_TIE(kShownTypes, QelI2DGeoVisu, QelEAnnCallout2DGeoVisu);
