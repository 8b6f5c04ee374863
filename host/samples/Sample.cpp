/*
 * Collects the samples in a registry while the static objects are constructed, draws a sheet anew
 * for each SVG that is asked for, and turns a failed result into an exception.
 */
#include "host/samples/Sample.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

Sample::Sample(std::string_view name, SampleSheet (*draw)())
    : fileName_(std::string(name) + ".svg"), draw_(draw) {
  std::vector<const Sample*>& all = Registry();
  // Inserting in sorted place keeps the order by file name, whatever order the source files are
  // initialised in.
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
  // A local static exists from its first use, so samples in other files can register during static
  // initialisation.
  static std::vector<const Sample*> samples;
  return samples;
}

void CheckSampleStep(QelResult result, std::string_view step, const char* file, int line) {
  if (QelSucceeded(result)) return;
  std::ostringstream message;
  // The cast shows a negative code as its bits: -1 appears as 0xFFFFFFFF.
  message << std::filesystem::path(file).filename().string() << ':' << line << ": the step " << step
          << " failed (0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0')
          << static_cast<std::uint32_t>(result) << ')';
  throw SampleStepFailure(message.str());
}
