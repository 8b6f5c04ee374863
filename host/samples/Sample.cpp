#include "host/samples/Sample.h"

Sample::Sample(std::string_view name, SampleSheet (*draw)())
    : fileName_(std::string(name) + ".svg"), draw_(draw) {
  std::vector<const Sample*>& all = Registry();
  all.insert(std::ranges::upper_bound(all, fileName_, {}, &Sample::GetFileName), this);
}

void Sample::WriteSvg(std::ostream& out) const {
  const SampleSheet sheet = draw_();
  ::WriteSvg(sheet.rep.Get(), sheet.paper, out);
}

std::string Sample::ToSvg() const {
  const SampleSheet sheet = draw_();
  return ::WriteSvg(sheet.rep.Get(), sheet.paper);
}

std::vector<const Sample*>& Sample::Registry() {
  static std::vector<const Sample*> samples;
  return samples;
}
