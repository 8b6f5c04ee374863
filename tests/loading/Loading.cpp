// Loads the library at run time, as its real host does, from the path given as the only argument.

#include <cstdio>
#include <cstdlib>

#include "QelIAnnFactory.h"

#include "platform/drafting/QelIDrawing.h"
#include "platform/feature/QelDocument.h"
#include "tests/loading/SharedLibrary.h"

namespace {

void Expect(bool holds, const char* claim) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", claim);
  if (!holds) std::exit(EXIT_FAILURE);
}

QelIView_var NewView(QelDocument& document) {
  return QelIDrwFactory_var(document.GetContainer())->CreateView(DfView);
}

// The document is closed first, since the library's extensions live as long as their objects.
void UseLoadedLibrary(const char* path) {
  const auto document = QelMake<QelDocument>();
  QelIView_var view = NewView(*document);
  Expect(view && !QelAnswers<QelIAnnFactory>(view), "before loading, a view has no factory");

  const SharedLibrary library(path);
  Expect(library.IsLoaded(), "the library loads");
  Expect(QelAnswers<QelIAnnFactory>(view), "once it is loaded, the same view has one");

  auto* create =
      library.Find<QelIAnnFactory*(QelBaseUnknown*)>("CreateBOAQelIAnnFactoryQelEViewAnnFactory");
  Expect(create, "the creator of the factory is exported");
  QelIAnnFactory_var created;
  *created.Out() = create(view.Get());
  Expect(created.Get() == QelIAnnFactory_var(view).Get(), "it gives the view's factory");
  Expect(library.Find<void()>("QelDrwMigratePreCond"), "the migration precondition is exported");

  created.Reset();
  view.Reset();
  document->Close();
}

}  // namespace

int main(int argc, char** argv) {
  Expect(argc == 2, "the path of the library is given");
  UseLoadedLibrary(argv[1]);
  const auto document = QelMake<QelDocument>();
  Expect(!QelAnswers<QelIAnnFactory>(NewView(*document)), "unloading takes the factory away");
}
