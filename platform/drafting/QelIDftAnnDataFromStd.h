#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/object/QelObject.h"

enum class QelDrwFrameType : int;

constexpr std::string_view DftStandardName_ISO = "ISO";
constexpr std::string_view DftStandardName_ANSI = "ANSI";
constexpr std::string_view DftStandardName_ASME = "ASME";
constexpr std::string_view DftStandardName_JIS = "JIS";

/// What annotations read from their drafting standard. Views stay valid as long as the standard
/// lives unchanged.
class QelIDftAnnDataFromStd : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftAnnDataFromStd, QelBaseUnknown);

 public:
  /// One of the `DftStandardName_…` constants, or the name of a variant.
  virtual std::string_view GetName() const = 0;
  /// Grows with each edition of the standard's data.
  virtual int GetLevel() const = 0;

  /// A parameter by its dotted name, such as "Annotation.Text.LeaderGap"; none when it is missing.
  virtual std::optional<double> GetNumber(std::string_view name) const = 0;
  virtual std::optional<std::string_view> GetString(std::string_view name) const = 0;

  /// The frame type that a name such as "Variable_Rectangle" stands for.
  virtual std::optional<QelDrwFrameType> GetFrameType(const QelUnicodeString& name) const = 0;

  /// The names of the symbols that a text may hold, such as "<DIAMETER>".
  virtual std::span<const QelUnicodeString> GetSymbolNames() const = 0;
  /// The font file and the glyph string that draw a symbol. Gives `kQelOk` for one of the
  /// standard's own symbols, `kQelClassValue` for one that is drawn from a symbol font, and
  /// `kQelFail`, with the outputs untouched, for an unknown name.
  virtual QelResult GetSymbol(const QelUnicodeString& name, QelUnicodeString& fontFile,
                              QelUnicodeString& glyphs) const = 0;
};
using QelIDftAnnDataFromStd_var = QelHandle<QelIDftAnnDataFromStd>;

/// The standard as dimensions and leaders know it.
class QelIDrwStandard : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwStandard, QelBaseUnknown);

 public:
  virtual int GetLevel() const = 0;
  virtual std::optional<double> GetNumber(std::string_view name) const = 0;
};
using QelIDrwStandard_var = QelHandle<QelIDrwStandard>;

/// An element that is drawn according to a drafting standard.
class QelIDftElementWithStandard : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftElementWithStandard, QelBaseUnknown);

 public:
  /// Empty when the element belongs to no drawing.
  virtual QelIDftAnnDataFromStd_var GetStandard() = 0;
  /// The name of that standard; `kQelFail`, with the name untouched, without one.
  virtual QelResult GetStandardName(QelUnicodeString& name) = 0;
};
using QelIDftElementWithStandard_var = QelHandle<QelIDftElementWithStandard>;
