/*
 * Ties the control words of stored rich text to the actions and property values they stand for.
 * One constant table serves both directions: `Find` goes from word to entry through a hash table
 * built at compile time, and `WordFor` scans the entries in order for a property and value.
 * `QelDrwRTFReader` looks up each control word with `Find` and acts on the entry it gets. A
 * compile-time check keeps the frame words in step with the frame table.
 */
#include "QelDrwRTFKeyword.h"

#include <algorithm>
#include <array>

#include "platform/drafting/QelDrwFrameTable.h"

namespace {

using Action = QelDrwRTFKeyword::Action;
using Property = QelDrwTextProperty;

constexpr QelDrwRTFKeyword kKeywords[] = {
    {u"b", Action::SetProperty, Property::Bold, 1},
    {u"i", Action::SetProperty, Property::Italic, 1},
    {u"ul", Action::FixProperty, Property::Underline, 1},
    {u"ol", Action::FixProperty, Property::Overline, 1},
    {u"strike", Action::SetProperty, Property::Strike, 1},
    {u"sub", Action::FixProperty, Property::Subscript, 1},
    {u"super", Action::FixProperty, Property::Superscript, 1},
    {u"zqsub", Action::FixProperty, Property::Subscript, 2},
    {u"zqsuper", Action::FixProperty, Property::Superscript, 2},
    {u"ql", Action::FixProperty, Property::Justification, 1},
    {u"qc", Action::FixProperty, Property::Justification, 2},
    {u"qr", Action::FixProperty, Property::Justification, 3},
    {u"qj", Action::FixProperty, Property::Justification, 4},
    {u"fs", Action::SetProperty, Property::Size, 24},
    {u"cf", Action::SetProperty, Property::Color, 0},
    {u"f", Action::SetProperty, Property::Font, 0},
    {u"charscalex", Action::SetProperty, Property::CharacterScale, 100},
    {u"expnd", Action::SetProperty, Property::Expansion, 0},
    {u"kerning", Action::SetProperty, Property::Kerning, 0},
    {u"zqindex", Action::SetProperty, Property::FieldIndex, 0},
    {u"appText", Action::SetProperty, Property::ApplicativeValue, -1},
    {u"appKey", Action::SetProperty, Property::ApplicativeKey, -1},
    {u"par", Action::Break, Property::LineFeed, 1},
    {u"sect", Action::Break, Property::LineFeed, 1},
    {u"tab", Action::Break, Property::Tab, 1},
    {u"plain", Action::Plain},

    // The first two are no frame types, and so end the frame that the run has.
    {u"chbrdr", Action::FixProperty, Property::Frame, 127},
    {u"brdrst", Action::FixProperty, Property::Frame, -127},
    {u"brdrs", Action::FixProperty, Property::Frame, 1},
    {u"zqbsqu", Action::FixProperty, Property::Frame, 2},
    {u"zqbcir", Action::FixProperty, Property::Frame, 3},
    {u"zqbsci", Action::FixProperty, Property::Frame, 4},
    {u"zqbdia", Action::FixProperty, Property::Frame, 5},
    {u"zqbtri", Action::FixProperty, Property::Frame, 6},
    {u"zqbrfl", Action::FixProperty, Property::Frame, 7},
    {u"zqblfl", Action::FixProperty, Property::Frame, 8},
    {u"zqblos", Action::FixProperty, Property::Frame, 9},
    {u"zqbobl", Action::FixProperty, Property::Frame, 10},
    {u"zqbell", Action::FixProperty, Property::Frame, 11},
    {u"zqbrob", Action::FixProperty, Property::Frame, 12},
    {u"zqblob", Action::FixProperty, Property::Frame, 13},
    {u"zqbset", Action::FixProperty, Property::Frame, 15},
    {u"zqbfxs", Action::FixProperty, Property::Frame, 16},
    {u"zqbsmp", Action::FixProperty, Property::Frame, 18},
    {u"zqbsms", Action::FixProperty, Property::Frame, 19},
    {u"zqbpar", Action::FixProperty, Property::Frame, 21},

    {u"field", Action::Field},
    {u"fldinst", Action::Field},
    {u"fldrslt", Action::FieldResult},
    {u"symb", Action::Symbol},
    {u"fonttbl", Action::FontTable},
    {u"colortbl", Action::ColorTable},
    {.word = u"red", .action = Action::ColorComponent, .value = 0},
    {.word = u"green", .action = Action::ColorComponent, .value = 1},
    {.word = u"blue", .action = Action::ColorComponent, .value = 2},

    {u"{", Action::Character},
    {u"}", Action::Character},
    {u"\\", Action::Character},
    {u"bin", Action::Binary},
    {u"'", Action::Hexadecimal},
    {u"*", Action::SkipIfUnknown},

    {u"stylesheet", Action::Skip},
    {u"listtable", Action::Skip},
    {u"author", Action::Skip},
    {u"buptim", Action::Skip},
    {u"comment", Action::Skip},
    {u"creatim", Action::Skip},
    {u"doccomm", Action::Skip},
    {u"footer", Action::Skip},
    {u"footerf", Action::Skip},
    {u"footerl", Action::Skip},
    {u"footerr", Action::Skip},
    {u"footnote", Action::Skip},
    {u"ftncn", Action::Skip},
    {u"ftnsep", Action::Skip},
    {u"ftnsepc", Action::Skip},
    {u"header", Action::Skip},
    {u"headerf", Action::Skip},
    {u"headerl", Action::Skip},
    {u"headerr", Action::Skip},
    {u"info", Action::Skip},
    {u"keywords", Action::Skip},
    {u"operator", Action::Skip},
    {u"pict", Action::Skip},
    {u"printim", Action::Skip},
    {u"private", Action::Skip},
    {u"revtim", Action::Skip},
    {u"rxe", Action::Skip},
    {u"subject", Action::Skip},
    {u"tc", Action::Skip},
    {u"title", Action::Skip},
    {u"txe", Action::Skip},
    {u"xe", Action::Skip},
};

// Each shape that may stand around runs is stored by a word of its own.
constexpr bool StoresEveryRunFrame() {
  // Rows not allowed around runs pass unchecked. No word has the value 14, for instance, so
  // allowing a shape with that code around runs stops the build until a word is added; otherwise
  // `WordFor` would return an empty word for it.
  return std::ranges::all_of(kQelFrameRows, [](const QelDrwFrameRow& row) {
    const int code = static_cast<int>(row.shape);
    return !row.run.allowed || std::ranges::any_of(kKeywords, [code](const QelDrwRTFKeyword& k) {
      return k.property == Property::Frame && k.value == code;
    });
  });
}
static_assert(StoresEveryRunFrame(), "a shape allowed around runs needs its stored word");

// An open-addressed hash table of the keywords, with room enough to keep the probes short.
constexpr std::size_t kSlotCount = 512;

// Building and lookup must both start from this slot. "ul" gives 117 * 31 + 108 = 3735, which is
// slot 151. An overflow of the unsigned hash wraps and does no harm, as 512 is a power of two and
// only the low nine bits count.
constexpr std::size_t FirstSlot(std::u16string_view word) {
  constexpr std::size_t kMultiplier = 31;
  std::size_t hash = 0;
  for (const char16_t letter : word) hash = hash * kMultiplier + letter;
  return hash % kSlotCount;
}

// Slot 511 is followed by slot 0.
constexpr std::size_t NextSlot(std::size_t slot) { return (slot + 1) % kSlotCount; }

// Each slot holds the place of a keyword, counted from 1, or 0.
constexpr auto kSlots = [] {
  std::array<std::uint8_t, kSlotCount> slots{};
  // One byte holds places up to 255. A longer table would wrap to 0, which reads as a free slot,
  // so the type must grow with it. Up to that size more than half of the 512 slots stay free, and
  // each probe meets a free one.
  std::uint8_t place = 0;
  for (const QelDrwRTFKeyword& keyword : kKeywords) {
    std::size_t slot = FirstSlot(keyword.word);
    while (slots[slot] != 0) slot = NextSlot(slot);
    // Counted up before it is stored, so the first keyword gets 1 and 0 stays the mark of a free
    // slot.
    slots[slot] = ++place;
  }
  return slots;
}();

}  // namespace

// Keywords are never taken out of the slots, so the first free slot proves that the word is
// unknown. Case counts, as in `appText`. The result points into the constant table and stays
// valid.
const QelDrwRTFKeyword* QelDrwRTFKeyword::Find(std::u16string_view word) {
  for (std::size_t slot = FirstSlot(word); kSlots[slot] != 0; slot = NextSlot(slot)) {
    const QelDrwRTFKeyword& keyword = kKeywords[kSlots[slot] - 1];
    // Different words can share a first slot, so the word itself has to be compared.
    if (keyword.word == word) return &keyword;
  }
  return nullptr;
}

// The value must equal the one in the table, even for words that take a number: Size 24 gives
// `fs`, but Size 30 gives an empty word.
std::u16string_view QelDrwRTFKeyword::WordFor(QelDrwTextProperty property, int value) {
  for (const QelDrwRTFKeyword& keyword : kKeywords) {
    if (keyword.property == property && keyword.value == value) return keyword.word;
  }
  return {};
}
