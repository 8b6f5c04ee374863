#pragma once

/// Selects one character property of a text. All are integers; those that can also be read and
/// written as a real or a string say so.
enum class QelDrwTextProperty : int {
  Bold = 0,
  Italic = 1,
  Underline = 2,  ///< Excludes the overline.
  Overline = 3,
  Strike = 4,
  Subscript = 5,  ///< 0, 1, or 2 for the variant form. Excludes the superscript.
  Superscript = 6,
  Size = 7,  ///< A real, or thousandths of it.
  LineFeed = 8,
  Plain = 9,   ///< Only a word of the stored string: reads 0 and cannot be written.
  Color = 10,  ///< An index on a run; a packed colour over a range.
  Font = 11,   ///< A name, or its index.
  Frame = 12,  ///< A frame type, negated on the run that ends the frame.
  Justification = 13,
  FieldIndex = 14,
  CharacterScale = 15,  ///< A real, or thousandths of it.
  Tab = 16,
  Expansion = 17,  ///< The character spacing: a real, or hundred-thousandths of it.
  Kerning = 18,
  Symbol = 19,  ///< A name.
  ApplicativeValue = 20,
  ApplicativeKey = 21,
};
