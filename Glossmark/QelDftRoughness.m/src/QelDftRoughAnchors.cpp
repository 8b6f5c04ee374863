/*
 * Works out the points where leaders may meet a roughness symbol from the symbol's box, a gap and
 * two choices. AreBeside comes first, since its answer selects both the gap's keys in GetGap and
 * the layout of points in GetCandidates; UnderMiddle matters only when the points lie under the
 * box. Nothing is kept between calls, and the points are in the coordinates of the box.
 */
#include "QelDftRoughAnchors.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"

namespace {

constexpr std::string_view kFollowsStandard =
    "Annotation.Roughness.LeaderAnchorAccordingToStandard";

struct GapKeys {
  std::string_view own;
  std::string_view text;
};
constexpr GapKeys kBesideGap{"Annotation.Roughness.LeaderGap", "Dimension.TXTLeaderGap"};
constexpr GapKeys kUnderGap{"Annotation.Roughness.LeaderVertSpace", "Dimension.TXTLeaderVertSpace"};

constexpr int kFirstAnchorOfType20 = 21;
constexpr int kLastAnchorOfType20 = 29;
// Without text properties the anchor code counts as 6, of type 30.
constexpr int kAnchorWithoutProperties = 6;

}  // namespace

bool QelDftRoughAnchors::FollowsStandard(const QelIDftAnnDataFromStd& standard) {
  return standard.GetString(kFollowsStandard).value_or("No") == "Yes";
}

bool QelDftRoughAnchors::AreBeside(const QelIDftAnnDataFromStd& standard) {
  const std::string_view name = standard.GetName();
  const bool american = name == DftStandardName_ANSI || name == DftStandardName_ASME;
  return american && !FollowsStandard(standard);
}

double QelDftRoughAnchors::GetGap(const QelIDftAnnDataFromStd& standard, bool beside,
                                  double missing) {
  // The same `beside` must go to GetCandidates, which applies the gap horizontally when it is true
  // and downwards when it is false.
  const GapKeys& keys = beside ? kBesideGap : kUnderGap;
  if (const auto own = standard.GetNumber(keys.own)) return *own;
  return standard.GetNumber(keys.text).value_or(missing);
}

bool QelDftRoughAnchors::UnderMiddle(QelBaseUnknown* symbol) {
  int code = kAnchorWithoutProperties;
  if (const QelIDrwTextProperties_var properties = symbol)
    QelGoOn(properties->GetAnchorPoint(code), "an anchor not read keeps its preset");
  return code >= kFirstAnchorOfType20 && code <= kLastAnchorOfType20;
}

std::vector<QelMathPoint2D> QelDftRoughAnchors::GetCandidates(const QelDrwTextExtents& box,
                                                              bool underMiddle, bool beside,
                                                              double gap) {
  const auto g = static_cast<float>(gap);
  if (beside) {
    const float middle = (box.bottom + box.top) / 2;
    return {{box.left - g, middle}, {box.right + g, middle}};
  }
  const float y = box.bottom - g;
  // A box from -2 to 10 with its bottom at -1 and a gap of 1 gives (-2, -2), (10, -2) and (4, -2);
  // when the third point lies under the apex it is (0, -2).
  const float third = underMiddle ? (box.left + box.right) / 2 : 0.0F;
  return {{box.left, y}, {box.right, y}, {third, y}};
}
