/*
 * Supplies the steps of a migration that depend on the type: the late type to create, the
 * conversion of anchor codes and the creation itself. The creation reads the earlier object's type
 * and coordinates, has the factory build the new dimension, copies the format and updates last. A
 * required step that fails ends the creation at once.
 */
#include "QelDftCoordDimensionKind.h"
#include "QelDrwSimpleMigrAdapter.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/drafting/QelIView.h"

/// Turns an earlier coordinate dimension into a current one with the same values and the same
/// named format. It keeps the rules of the earlier type: version 5, leaders anchored anywhere.
class QelEDrwCoordDimMigrate : public QelDrwSimpleMigrAdapter {
  GLOSSMARK_CLASS(QelEDrwCoordDimMigrate, QelDrwSimpleMigrAdapter);

 protected:
  QelUnicodeString GetNewLateType() override { return QelUnicodeString(DfDftCoordDimension); }

  QelResult ConvertLeaderAnchorPoint(int, int& newAnchor) override {
    newAnchor = 0;
    return kQelOk;
  }
  QelResult ConvertAnchorPoint(int oldAnchor, int& newAnchor) override {
    newAnchor = oldAnchor;
    return kQelOk;
  }

  QelResult CreateNewAnnotation(const QelIAnnFactory_var& factory, double x, double y,
                                QelISpecObject_var& newAnnotation) override {
    constexpr int kPointInSpace = 1;
    QEL_REQUIRE_HANDLE(factory);
    const QelIDrwCoordDimension_var earlier = this;
    QEL_REQUIRE_HANDLE(earlier);
    int type = kPointInSpace;
    QEL_TRY(earlier->GetType(type));
    double point[3] = {};
    QEL_TRY(earlier->GetCoordinates(point[0], point[1], point[2]));

    const QelIView_var view = factory;
    const double position[] = {x, y};
    QelIDftCoordDimension_var dimension;
    // Only type 1 asks for a point in space; the array still carries three coordinates for the
    // other types.
    QEL_REQUIRE(QelSucceeded(factory->CreateDftCoordDimension(
        point, view.Get(), position, type == kPointInSpace, dimension.Out())));
    // Set before the format is copied, so the caller already holds the new annotation if a later
    // step fails.
    newAnnotation = dimension;
    QEL_REQUIRE_HANDLE(newAnnotation);
    QEL_TRY(CopyFormat(newAnnotation));
    return newAnnotation->Update();
  }

 private:
  /// The name, precision and display factor of a named format. Type and unit stay the creation's.
  QelResult CopyFormat(const QelISpecObject_var& newAnnotation) {
    const QelIDrwDimFormat_var earlier = this;
    QEL_REQUIRE_HANDLE(earlier);
    QelUnicodeString name;
    // An earlier dimension without a format name is no error: the new one keeps the format it was
    // created with.
    if (QelFailed(earlier->GetFormatName(name))) return kQelOk;
    double precision = 0;
    int factor = 0;
    // Both values are read before the first setter runs, so a failed read leaves the new format
    // untouched.
    QEL_REQUIRE(QelSucceeded(earlier->GetFormatPrecision(precision)));
    QEL_REQUIRE(QelSucceeded(earlier->GetFormatDisplayFactor(factor)));
    const QelIDrwDimFormat_var current = newAnnotation;
    QEL_REQUIRE_HANDLE(current);
    QEL_REQUIRE(QelSucceeded(current->SetFormatName(name)));
    QEL_REQUIRE(QelSucceeded(current->SetFormatPrecision(precision)));
    QEL_REQUIRE(QelSucceeded(current->SetFormatDisplayFactor(factor)));
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDrwCoordDimension, QelIDrwMigrate, QelEDrwCoordDimMigrate);
