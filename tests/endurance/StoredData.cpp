/*
 * Writes a feature and everything below it as one text, so that two states can be compared as
 * strings. DescribeStoredData sets up the stream, Describe writes a feature's saved state and then
 * calls itself for the children, and Printer turns one value into text through std::visit.
 */
#include "tests/endurance/StoredData.h"

#include <sstream>

#include "platform/feature/QelFeature.h"

namespace {

struct Printer {
  std::ostream& out;

  void operator()(std::monostate) const { out << "- "; }
  void operator()(double value) const { out << value << ' '; }
  void operator()(const QelUnicodeString& value) const { out << value.ToUtf8() << ' '; }
  // Prints nothing, because Describe writes link targets from state.links.
  void operator()(const QelShared<QelLinkList>&) const {}
  template <class T>
  void operator()(const QelShared<T>& value) const {
    (*this)(*value);
  }
  template <class T>
  void operator()(const QelList<T>& values) const {
    for (const T& value : values) (*this)(value);
    out << "; ";
  }
};

void Describe(const QelFeature& feature, std::ostream& out) {
  const QelFeature::State state = feature.SaveState();
  out << '\n' << feature.IsA() << ": ";
  for (const QelAttrValue& value : state.values) std::visit(Printer{out}, value);
  for (const auto& added : state.added) std::visit(Printer{out}, added.value);
  for (const auto& property : state.properties) out << property.name << ' ';
  for (const QelFeature::State::Links& links : state.links) {
    for (const QelRef<QelFeature>& target : links.targets) out << target.Get() << ' ';
  }
  for (const QelRef<QelFeature>& child : feature.Children()) Describe(*child, out);
}

}  // namespace

std::string DescribeStoredData(const QelBaseUnknown_var& feature) {
  std::ostringstream out;
  // With 17 significant digits, two different doubles never print alike.
  out.precision(17);
  // If Of gives null, the text stays empty.
  if (const QelFeature* stored = QelFeature::Of(feature.Get())) Describe(*stored, out);
  return out.str();
}
