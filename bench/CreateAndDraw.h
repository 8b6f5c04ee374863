#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "host/DraftingDocument.h"
#include "platform/drafting/QelIView.h"

/// The bytes of the heap in use.
inline double BytesInUse() { return static_cast<double>(mallinfo2().uordblks); }

/// Times `make(document, view)`, which makes `items` items, in a view of a new document each
/// round; the document's creation and teardown are not timed. Reports as "bytes_per_item" what one
/// item keeps on the heap, measured by one call before, which also lets the large cases reuse
/// memory as the small ones do.
template <class Make>
void MeasureInNewDocuments(benchmark::State& state, int items, Make make) {
  {
    DraftingDocument document;
    const QelIView_var view = document.AddView();
    const double before = BytesInUse();
    make(document, view);
    state.counters["bytes_per_item"] = (BytesInUse() - before) / items;
  }
  for (auto _ : state) {
    state.PauseTiming();
    {
      DraftingDocument document;
      const QelIView_var view = document.AddView();
      state.ResumeTiming();
      make(document, view);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * items);
}

/// `MeasureInNewDocuments` of `state.range()` items, each made by `add(view, number)`.
template <class Add>
void MeasureCreateAndDraw(benchmark::State& state, Add add) {
  const auto count = static_cast<int>(state.range());
  MeasureInNewDocuments(state, count, [count, &add](DraftingDocument&, const QelIView_var& view) {
    for (int number = 0; number < count; ++number) add(view, number);
  });
}
