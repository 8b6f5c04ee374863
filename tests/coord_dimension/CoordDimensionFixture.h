/*
 * Builds coordinate dimensions in one view and reads them back by separate routes, as the common
 * base of the test classes. The view itself, converted to the factory interface, makes each
 * dimension; the static helpers then read its interface, its stored attributes, its leader or its
 * text version. Helpers report trouble with EXPECT and carry on, so a test may go on with default
 * values.
 */
#pragma once

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftGenView.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/TextFixture.h"

/// A view with coordinate dimensions, and a part that can be shown in it.
class CoordDimensionFixture : public TextFixture {
 protected:
  static constexpr double kPosition[] = {60, 40};

  /// On `element` at `point`, or on the view itself.
  QelIDftCoordDimension_var NewDimension(std::initializer_list<double> point,
                                         QelBaseUnknown* element = nullptr,
                                         bool inSpace = false) const {
    // The factory receives a bare pointer without a length, so `point` must hold as many values as
    // the call will read.
    QelIDftCoordDimension_var dimension;
    const std::vector<double> coordinates(point);
    EXPECT_EQ(factory->CreateDftCoordDimension(coordinates.data(), element ? element : view.Get(),
                                               kPosition, inSpace, dimension.Out()),
              kQelOk);
    return dimension;
  }

  struct Values {
    // Starts at -1 so that a kind left unwritten differs from the 0 and 1 that tests expect.
    int kind = -1;
    double x = 0, y = 0, z = 0;
    friend bool operator==(const Values&, const Values&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Values& v) {
      return out << v.kind << ": " << v.x << ", " << v.y << ", " << v.z;
    }
  };

  static Values ValuesOf(const QelIDftCoordDimension_var& dimension) {
    Values values;
    EXPECT_EQ(dimension->GetCoordinates(values.kind, values.x, values.y, values.z), kQelOk);
    return values;
  }

  static QelRawColldouble StoredValues(const QelISpecAttrAccess_var& dimension) {
    return dimension->GetDoubles(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList());
  }

  static QelIDrwLeader_var LeaderOf(const QelIDrwEltWithLeader_var& owner) {
    return owner->GetLeader(1);
  }

  static int VersionOf(const QelIDrwPrivateText_var& text) {
    int version = 0;
    text->GetVersion(version);
    return version;
  }

  int FeatureCount() const { return document.Document().ListFeatures().Size(); }

  QelIDftGenView_var Generation() const { return view; }

  // Bases are constructed first, so `view` can be converted here, and a derived class may call
  // NewDimension in its own member initialisers.
  QelIAnnFactory_var factory = view;
};
