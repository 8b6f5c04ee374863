#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/SvgWriter.h"

/// What a sample draws. The rep may outlive the document that it came from.
struct SampleSheet {
  PaperSize paper;
  QelRef<Qel2DRep> rep;
};

/// A sheet that the demo writes as `<name>.svg` and the tests compare with the golden file of that
/// name. Each has a source file in this folder, which ends with a line such as:
///
///   const Sample kSample("balloons", DrawBalloons);
class Sample {
 public:
  /// In the order of their names.
  static const std::vector<const Sample*>& All() { return Registry(); }

  Sample(std::string_view name, SampleSheet (*draw)());
  Sample(const Sample&) = delete;
  Sample& operator=(const Sample&) = delete;

  const std::string& GetFileName() const { return fileName_; }
  void WriteSvg(std::ostream& out) const;
  std::string ToSvg() const;

 private:
  static std::vector<const Sample*>& Registry();

  std::string fileName_;
  SampleSheet (*draw_)();
};
