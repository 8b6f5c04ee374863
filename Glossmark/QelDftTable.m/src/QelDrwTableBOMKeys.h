#pragma once

// The names under which a table keeps its tie to a bill of material: the link, then the properties
// that say which rows and columns show which items and properties; last the list under which a
// bill names the tables that show it.

constexpr char kAssociatedBOM[] = "AssociatedBOM";
constexpr char kRowIDs[] = "RowIDs";
constexpr char kColumnIDs[] = "ColumnIDs";
constexpr char kFirstBOMItem[] = "FirstBOMItem";
constexpr char kLastBOMItem[] = "LastBOMItem";
constexpr char kRepType[] = "RepType";
constexpr char kBOMRepresentations[] = "ListBOMRep";
