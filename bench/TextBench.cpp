/*
 * Measures text in three ways. NoteLayout and WrapParagraph encode a text once and then time
 * ParseAndLayOut on the stored string, the first for a short note with mixed properties, the
 * second for a long plain paragraph. ParameterFanOut instead times the change of one parameter
 * that many texts are linked to.
 */
#include <benchmark/benchmark.h>

#include "QelDrwComplexTextRep.h"
#include "QelDrwComplexTextVisuData.h"
#include "QelDrwHeaderGroup.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelIAnnFactory.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"

namespace {

// A text as the library stores it, with its font and colour tables.
QelUnicodeString Stored(const QelIDrwText_var& text) {
  QelUnicodeString stored;
  text->GetEncodedString(stored);
  return stored;
}

QelIDrwText_var NewText(const QelIView_var& view, const QelUnicodeString& string) {
  return QelIAnnFactory_var(view)->CreateTextAt(0, 0, string);
}

struct Layout {
  int runs;
  int lines;
};

Layout ParseAndLayOut(const QelUnicodeString& stored, const QelIDftAnnDataFromStd& standard,
                      float width) {
  QelDrwHeaderGroup* header = QelDrwTextRTFParserServices::GetHeaderGroup();
  // The header group comes from a static call and is not made here, so it is cleaned before each
  // parse. It is handed to Create together with the runs and has to match them.
  header->Clean();
  QelListPtrQelDrwTextGroup runs;
  QelDrwTextRTFParserServices::Parse(&stored, &runs);

  QelDrwComplexTextVisuData data;
  data.version = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  data.wrappingActive = true;
  data.wrappingWidth = width;
  return {runs.Size(),
          QelDrwComplexTextRep::Create(&runs, header, &standard, {}, data)->GetNbLines()};
}

void NoteLayout(benchmark::State& state) {
  constexpr float kWidth = 85;
  DraftingDocument document;
  const QelUnicodeString string =
      "NOTE: break all sharp edges and remove burrs.\nCoated area at least 40 cm2 after heat "
      "treatment.";
  const QelIDrwText_var note = NewText(document.AddView(), string);
  const auto mark = [&](const QelUnicodeString& words, QelDrwTextProperty property) {
    // The found start counts from 0 and the property range from 1 with both ends included: "NOTE:"
    // is found at 0 and marked from 1 to 5.
    const int start = string.SearchSubString(words);
    note->SetTextProperty(property, start + 1, start + words.GetLengthInChar(), 1);
  };
  mark("NOTE:", QelDrwTextProperty::Bold);
  mark("sharp edges", QelDrwTextProperty::Italic);
  mark("2", QelDrwTextProperty::Superscript);
  const QelUnicodeString stored = Stored(note);

  // Declared outside the loop, so that the counters can report the runs and lines of the last
  // pass.
  Layout layout{};
  for (auto _ : state) layout = ParseAndLayOut(stored, document.Standard(), kWidth);
  state.SetItemsProcessed(state.iterations());
  state.counters["runs"] = layout.runs;
  state.counters["lines"] = layout.lines;
}
BENCHMARK(NoteLayout);

// An item is a character.
void WrapParagraph(benchmark::State& state) {
  constexpr float kWidth = 150;
  const auto length = static_cast<int>(state.range());
  // Whole sentences of 45 characters are added until the length is reached, and the surplus is cut
  // off below. For 1,000 characters that is 23 sentences, or 1,035 characters, cut to exactly the
  // count used for the items.
  QelUnicodeString words;
  while (words.GetLengthInChar() < length) words += "Deburr and clean every part before assembly. ";
  DraftingDocument document;
  const QelUnicodeString stored = Stored(NewText(document.AddView(), words.SubString(0, length)));

  for (auto _ : state)
    benchmark::DoNotOptimize(ParseAndLayOut(stored, document.Standard(), kWidth));
  state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(WrapParagraph)->Arg(1'000)->Arg(100'000);

// An item is a text that follows the parameter.
void ParameterFanOut(benchmark::State& state) {
  DraftingDocument document;
  const QelIView_var view = document.AddView();
  const QelIUjoParm_var length = document.Parameters()->CreateLength("Length", 0);
  for (int i = 0; i < state.range(); ++i) NewText(view, "L = ")->AddLink(0, length, {});

  int value = 0;
  // Values run from 1 to 99, then 0, and start again, so two calls in a row never pass the same
  // value and no call repeats the current one.
  for (auto _ : state) length->Valuate(++value % 100);
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(ParameterFanOut)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
