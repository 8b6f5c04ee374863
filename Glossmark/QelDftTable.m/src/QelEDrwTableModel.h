#pragma once

#include <span>

#include "Glossmark.h"
#include "QelAnnTable.h"
#include "QelDrwShownTable.h"
#include "QelDrwTableLines.h"
#include "QelIDrwTableModel.h"

#include "platform/feature/QelISpecAttrAccess.h"

struct BitField;

/// The model of a table feature, over its attributes; it keeps nothing itself. The edits that move
/// whole rows and columns read the tables as they show (`QelDrwShownTable`), arrange their rows
/// and write the arrangement into the stored lists with `Write`.
class GLOSSMARK_API QelEDrwTableModel : public virtual QelIDrwTableModel {
  GLOSSMARK_CLASS(QelEDrwTableModel, QelIDrwTableModel);

 public:
  QelResult GetCells(QelListValQelBaseUnknown_var& cells) override;
  QelResult SetSize(int count, char which) override;
  QelResult GetSize(int& count, char which, bool stored) override;
  QelResult SetCellAttributes(const QelRawCollint& words) override;
  QelResult SetSizes(const QelRawColldouble& heights, const QelRawColldouble& widths) override;
  QelResult SetSizeArrays(int rows, const float* heights, int columns,
                          const float* widths) override;
  QelResult GetRowsDimensionsFromVisu(QelRawColldouble& heights) override;
  QelResult GetColumnsDimensionsFromVisu(QelRawColldouble& widths) override;
  QelResult GetColumnDimensionFromVisu(int column, double& width) override;
  QelResult GetRowDimensionFromVisu(int row, double& height) override;
  int GetInvertAtt() override;
  QelResult ResetInvertAtt() override;
  QelResult GetCellIndex(int row, int column, int& index, char& which) override;
  QelResult SplitTable(int row, QelBaseUnknown_var& table) override;
  QelResult MoveRow(int from, int to) override;
  QelResult MoveColumn(int from, int to) override;
  QelResult ImportRow(QelBaseUnknown* source, int sourceRow, int at) override;
  QelResult CopyRows(QelBaseUnknown* source, int first, int at, int count) override;
  QelResult GetVersion(int& version) override;
  QelResult SetVersion(int version) override;
  QelResult GetSplitParameters(int& parameters) override;
  QelResult SetSplitParameters(int parameters) override;
  QelResult GetGlobalFlag(int& flag) override;
  QelResult SetGlobalFlag(int flag) override;
  QelResult GetBlanking(int& mode) override;
  QelResult SetBlanking(int mode) override;
  QelResult GetScaleMode(int& mode) override;
  QelResult SetScaleMode(int mode) override;
  QelResult GetAutoFlip(unsigned char& flip) override;
  QelResult SetAutoFlip(unsigned char flip) override;
  void GetWrappingActivation(int& activation) override;
  QelResult ActivateWrapping() override;
  void GetOrientInDittoActivation(int& activation) override;
  QelResult ActivateOrientInDitto() override;
  QelResult ApplyWrapping() override;
  QelResult ApplyColumnWrapping(int rows, int row, int columns, int column, float width,
                                float margin, bool merged) override;
  QelResult GetColumnTextMaxWidth(int rows, int columns, int column, float& width,
                                  bool skipMerged) override;

  /// The feature's table in displayed orientation, or none.
  static QelRef<QelAnnTable> BuildAnnTable(QelBaseUnknown* feature);
  /// Writes the rows of an arrangement into the feature's stored lists, in stored order: the
  /// display transform becomes 0. Texts of other tables are taken over when `moveForeignTexts` is
  /// set, else cloned. `kQelUnexpected`, with nothing written, for a cell without a text.
  static QelResult Write(QelBaseUnknown* feature, const QelDrwTableArrangement& arrangement,
                         bool moveForeignTexts);
  /// Writes an in-memory table into the feature as `Write` does, after `CanWriteBack`.
  static QelResult UpdateTableModel(QelBaseUnknown* feature, QelAnnTable* table,
                                    bool moveForeignTexts);
  /// Whether every cell of the table holds a text, which a write-back needs.
  static bool CanWriteBack(QelAnnTable& table);
  /// Whether the text's father is the table.
  static bool IsCellTextOfTable(QelBaseUnknown* text, QelBaseUnknown* feature);

 private:
  enum class ParameterKind { Flag, SplitParameters, Blanking, Version, ScaleMode, AutoFlip };

  QelResult ReadGlobalParameter(int& word);
  QelResult ReadField(const BitField& field, int& value);
  QelResult WriteGlobalParameter(ParameterKind kind, int value);
  void GetActivation(const char* name, int& activation);
  QelResult Activate(const char* name);
  template <class Read>
  QelResult ReadFromVisu(Read read);
  QelResult SizeFromVisu(QelDrwTableLines lines, int index, double& size);
  /// Writes both size lists, each as long as the longer side of the table and padded with zeros,
  /// column widths first. Nothing is checked: the setters check what a caller gives, and an edit
  /// writes back the sizes it read as the table held them.
  static QelResult WriteSizeLists(QelISpecAttrAccess& attributes, std::span<const float> heights,
                                  std::span<const float> widths);
  /// Moves a row or a column of the in-memory table and writes it back.
  QelResult MoveLine(QelDrwTableLines lines, int from, int to);
};
