#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/SvgWriter.h"
#include "platform/system/QelResult.h"

/// What a sample draws. The rep may outlive the document that it came from.
struct SampleSheet {
  PaperSize paper;
  QelRef<Qel2DRep> rep;
};

/// A step of a sample sheet that did not do what the sheet shows: the sheet is not drawn on.
class SampleStepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `SampleStepFailure`, with a message that names `step` and where it stands, if `result` is
/// a failure.
void CheckSampleStep(QelResult result, std::string_view step, const char* file, int line);

/// A step that builds a sample sheet, which must succeed: `SAMPLE_STEP(text->SetAnchorPoint(4));`.
#define SAMPLE_STEP(...) CheckSampleStep((__VA_ARGS__), #__VA_ARGS__, __FILE__, __LINE__)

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
