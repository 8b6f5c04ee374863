#pragma once

#include "Glossmark.h"

class QelIDftTextRange;

/// The fields of the packed parameter of a roughness symbol.
enum class QelDftRoughParameter : int {
  /// Two bits: 0 basic, 1 machining required, 2 machining prohibited, 3 both.
  Type = 0,
  AllAround = 1,
  /// 1 with the line; stored as its absence.
  SpecificationLine = 2,
  /// The symbol turned by a half turn.
  Reversed = 3,
  /// 0, 1 or 2, as text properties count.
  Blanking = 4,
  /// The annotation version, eight bits.
  Version = 5,
  /// The linked scale of the texts; none before a version is stamped.
  ScaleMode = 6,
};

/// The stored data of a roughness symbol: the packed parameter, its nine texts (0 the lay symbol, 1
/// to 8 as the public interface counts) and its anchor code. The only code that touches them.
class QelIDftRoughModel : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftRoughModel, QelBaseUnknown);

 public:
  /// A new range over text `index`, 0 to 8. The output must arrive empty.
  virtual QelResult GetTextRange(const int& index, QelIDftTextRange** range) = 0;
  /// Writes one field; the other bits, those of no field included, stay.
  virtual QelResult SetGlobalParameter(QelDftRoughParameter kind, const int& value) = 0;
  /// Reads one field. A kind outside the fields leaves the whole word in `value`.
  virtual QelResult GetGlobalParameter(QelDftRoughParameter kind, int& value) = 0;
  /// 1 to 9 and 11 to 19 land in 31 to 39; `kQelFail` for a code outside 21 to 29 and 31 to 39.
  virtual QelResult SetAnchorPosition(int code) = 0;
  /// 36 while none is stored.
  virtual QelResult GetAnchorPosition(int& code) = 0;
  /// Keeps text 0 only.
  virtual QelResult TruncateTexts() = 0;
  virtual QelResult SetVersion(const int& version) = 0;
  virtual QelResult GetVersion(int& version) = 0;
  /// Whether the texts turn upside down past the mirror limit; false until it is set.
  virtual bool GetFlipText() = 0;
  virtual QelResult SetFlipText(bool flip) = 0;
};
using QelIDftRoughModel_var = QelHandle<QelIDftRoughModel>;
