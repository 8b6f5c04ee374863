#pragma once

#include "QelDftCalloutData.h"
#include "QelIAnnCalloutModel.h"

/// The validated half of a callout's data, written over the stored half that a derived class
/// gives. It keeps nothing itself.
class GLOSSMARK_API QelAnnCalloutModelAdapter : public virtual QelIAnnCalloutModel {
  GLOSSMARK_CLASS(QelAnnCalloutModelAdapter, QelIAnnCalloutModel);

 public:
  QelResult SetDefinition(const QelBaseUnknown_var& definition) override;
  QelResult GetDefinition(QelBaseUnknown_var& definition) override;
  QelResult RemoveDefinition() override;

#define QEL_DECLARE_VALIDATED(Name, Type)    \
  QelResult Get##Name(Type& value) override; \
  QelResult Set##Name(Type value) override;
  QEL_CALLOUT_VALIDATED_ITEMS(QEL_DECLARE_VALIDATED)
#undef QEL_DECLARE_VALIDATED

  QelResult GetExtremityOffsets(double& first, double& second) override;
  QelResult GetArrowAttachMode(bool& tail) override;
  QelResult SetArrowAttachMode(int mode) override;
  QelResult GetGlobalColor(unsigned int& red, unsigned int& green, unsigned int& blue) override;
  QelResult SetGlobalColor(unsigned int red, unsigned int green, unsigned int blue) override;
  QelResult GetViewScaleDependant(bool& dependant) override;
  QelResult SetViewScaleDependant(QelBoolean dependant) override;
  QelResult GetTextOffset(Extremity extremity, double& u, double& v) override;
  QelResult SetTextOffset(Extremity extremity, double u, double v) override;
  QelResult GetTextFreePos(bool& free) override;
  QelResult SetTextFreePos(QelBoolean free) override;
  QelResult SetExtremityOffset(Extremity extremity, double offset) override;

 private:
  /// Reads a stored item into `out`, which keeps the item's default when the stored value lies
  /// out of its range.
  template <class Stored, class Out>
  QelResult ReadValid(QelAnnCalloutItemId id, QelResult (QelIAnnCalloutModel::*reader)(Stored&),
                      Out& out);
  template <class Stored, class In>
  QelResult WriteValid(QelAnnCalloutItemId id, QelResult (QelIAnnCalloutModel::*writer)(Stored),
                       In value);
};
