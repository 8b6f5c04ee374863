#pragma once

// The names under which a table keeps its tie to a bill of material: the link, then the properties
// that say which rows and columns show which items and properties; then the list under which a
// bill names the tables that show it, and the row id that marks the title row.

constexpr char kAssociatedBOM[] = "AssociatedBOM";
constexpr char kRowIDs[] = "RowIDs";
constexpr char kColumnIDs[] = "ColumnIDs";
constexpr char kFirstBOMItem[] = "FirstBOMItem";
constexpr char kLastBOMItem[] = "LastBOMItem";
constexpr char kRepType[] = "RepType";
constexpr char kBOMRepresentations[] = "ListBOMRep";
constexpr int kTitleID = -1;

/// The kinds of piece that "RepType" stores: one that ends its bill's items, the only kind that
/// takes an item appended after its last, and one that a further piece continues.
constexpr int kEndingRepType = 0;
constexpr int kContinuedRepType = 1;

/// The properties of a table's tie to its bill, in the order in which an untied table drops them.
constexpr const char* kBOMTieProperties[] = {kRowIDs, kColumnIDs, kFirstBOMItem, kLastBOMItem,
                                             kRepType};
