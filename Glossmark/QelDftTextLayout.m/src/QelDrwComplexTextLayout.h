#pragma once

#include <vector>

#include "QelDrwComplexTextRep.h"
#include "QelDrwLineBreaker.h"
#include "QelDrwLineStacker.h"
#include "QelDrwRunFrame.h"
#include "QelDrwRunStyler.h"
#include "QelListPtrQelDrwTextGroup.h"

/// Fills a new text rep: moves a pen along the runs, and leaves their texts, decoration lines and
/// frames in lines. The time taken is proportional to the length of the text.
class QelDrwComplexTextLayout {
 public:
  /// `rep` has one line, which is empty.
  QelDrwComplexTextLayout(QelDrwComplexTextRep& rep, const QelListPtrQelDrwTextGroup& runs,
                          QelDrwRunStyler styler, QelGraphicAttributeSet attributes,
                          const QelDrwComplexTextVisuData& data);

  void Run();

 private:
  void LayOutRun(int place);
  void LeaveGapAfter(const QelDrwTextGroup& previous, const QelDrwStyledRun& look);
  void StackScript(const QelDrwRunFormat& previous);
  void RememberScriptEnd();
  void EnterFrame(int place);
  double LargestSizeInFrame(int place);

  void PlaceWrapped();
  void PlaceHead(const QelDrwLineBreaker::Cut& cut);
  void Place(std::u16string_view text) { pen_ += AddText(text, text.size(), 0); }
  double AddText(std::u16string_view text, std::size_t positions, double decorationOverrun);
  double RoomOnLine() const;
  void WidenFrame(const Qel2DGeometricTextGP& text);
  void CloseFrame();
  void Decorate(const QelDrwTextGroup& run, const QelDrwStyledRun& look, double width);
  void Justify(double lineWidth);
  void RecordCharEnds();

  bool IsLineEmpty() const { return rep_.GetGPSize() == rep_.lines_.back().firstPrimitive; }
  void FeedLine(bool afterLastRun);
  void BreakLine();
  void CloseLine(bool isLast);
  void Finish();
  void AddBoxPrimitives(double blankingMargin);

  QelDrwComplexTextRep& rep_;
  const QelListPtrQelDrwTextGroup& runs_;
  const QelDrwComplexTextVisuData& data_;
  QelDrwRunStyler styler_;
  QelDrwLineStacker stacker_;
  QelGraphicAttributeSet decorationAttributes_;
  QelGraphicAttributeSet frameAttributes_;

  // The run being placed.
  const QelDrwTextGroup* run_ = nullptr;
  QelDrwStyledRun look_;
  QelDrwRunFrame frame_;

  double pen_ = 0;
  // Where the next script of each kind begins when scripts are stacked.
  double superscriptPen_ = 0;
  double subscriptPen_ = 0;
  int charCount_ = 0;
  bool afterBreak_ = false;
  // The runs, the decoration lines and the runs that had to be cut.
  int runCounter_;

  // Empty while no frame is open.
  Qel2DBoundingBox frameBox_;
  double frameSize_ = 0;
  // For each run, the largest size from it to the end of its frame. Made when first needed.
  std::vector<double> largestSizes_;
};
