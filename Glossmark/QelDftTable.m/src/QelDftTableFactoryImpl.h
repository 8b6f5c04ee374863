#pragma once

#include "Glossmark.h"
#include "QelDftKindFactory.h"
#include "QelDftTableKind.h"

#include "platform/system/QelList.h"

class QelIDftStringList;
class QelIDftTable;
class QelIUnknownList;

/// Creates the tables of a view, for one request, and fills them with one text per cell, row
/// after row. A failure leaves no table behind.
class GLOSSMARK_API QelDftTableFactoryImpl : public QelDftKindFactory {
 public:
  explicit QelDftTableFactoryImpl(QelBaseUnknown_var view)
      : QelDftKindFactory(std::move(view), kTableKind) {}

  /// Empty cells, every row `rowHeight` high and every column `columnWidth` wide. The output must
  /// arrive null.
  QelResult CreateTable(const double position[2], int rows, int columns, double rowHeight,
                        double columnWidth, QelIDftTable** table);
  /// The head strings fill the first rows, the body strings the rows after them; the sizes follow
  /// the texts.
  QelResult CreateTableFromLists(const double position[2], QelIDftStringList* head,
                                 QelIDftStringList* body, int columns, QelIDftTable** table);
  /// The same with a body of knowledge parameters, which the cells show.
  QelResult CreateTableFromTextLists(const double position[2], QelIDftStringList* head,
                                     QelIUnknownList* parameters, int columns,
                                     QelIDftTable** table);
  /// Gives an existing table new cells in the style of its first one; rows -1 takes as many as
  /// the lists fill.
  QelResult InsertCells(QelBaseUnknown* table, int rows, int columns, QelIDftStringList* head,
                        QelIDftStringList* body, QelIUnknownList* parameters,
                        const float* rowHeight, const float* columnWidth);
  /// rows x columns cells showing the strings, which must be as many.
  QelResult CreateTableFromStrings(const double position[2], int rows, int columns,
                                   const QelListValQelUnicodeString& strings,
                                   QelHandle<QelIDftTable>& table);

 public:
  /// What fills the cells of a table, for one request.
  struct Contents;

 protected:
  QelResult Place(const QelISpecObject_var& feature, const double position[2], QelResult filled);
  QelResult CreateFromLists(const double position[2], const Contents& contents, int columns,
                            QelIDftTable** table);
  /// A standard that cannot give the table its style fails the creation.
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  /// A copy of the document's default table shows no bill, whichever table the default was made
  /// from: it keeps no link to a bill and none of a bill's ids.
  QelResult GetInstance(QelISpecObject_var& feature, bool& fromDefault) override;
  Startup GetInitSUH() const override;
};
