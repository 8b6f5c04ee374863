#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "Glossmark.h"

/// Chooses where the text of a run is cut at the end of a line, and walks along it line by line.
/// A text is cut after a word or a hyphen; inside a word only where there is no other way.
class GLOSSMARK_API QelDrwLineBreaker {
 public:
  struct Cut {
    /// What stays on the line.
    std::u16string_view head;
    /// With the blanks after it, which are dropped.
    std::size_t length;
  };

  explicit QelDrwLineBreaker(std::u16string_view text);

  /// What is still to be placed.
  std::u16string_view Rest() const { return text_.substr(offset_); }
  /// The longest head of at most `fitting` characters on a line that holds something already, or
  /// none when the rest must go to the next line. `afterBreak` tells that the text before it ends
  /// with a blank or a hyphen.
  std::optional<Cut> CutOnStartedLine(std::size_t fitting, bool afterBreak) const;
  /// The same on an empty line, which takes a character even if it does not fit.
  Cut CutOnEmptyLine(std::size_t fitting) const;
  void Advance(const Cut& cut) { offset_ += cut.length; }

  static bool EndsWithBreak(std::u16string_view text);

 private:
  std::optional<Cut> CutAfterWord(std::size_t fitting) const;
  bool HasWordEnd() const { return lastWordEnd_ > offset_; }
  Cut CutAt(std::size_t count) const;
  Cut CutDroppingBlanks(std::size_t count) const;

  std::u16string_view text_;
  std::size_t offset_ = 0;
  std::size_t lastWordEnd_;
};
