/*
 * Pairs words with symbol types in two constant tables, arrowheads apart from the other end
 * symbols, so that either group can be walked on its own.
 */
#pragma once

// Every symbol that can end a leader, with its caption.

#include "platform/system/QelWordCode.h"
#include "platform/visu/QelSymbolType.h"

// Each word repeats its enumerator letter for letter, SymetricArrow included, so a new spelling
// changes the text and not the value.
constexpr WordCode<QelSymbolType> kArrowheads[] = {
    {"SimpleArrow", QelSymbolType::SimpleArrow},
    {"SymetricArrow", QelSymbolType::SymetricArrow},
    {"ClosedArrow", QelSymbolType::ClosedArrow},
    {"FilledArrow", QelSymbolType::FilledArrow},
    {"DoubleArrow", QelSymbolType::DoubleArrow},
    {"DoubleFilledArrow", QelSymbolType::DoubleFilledArrow},
    {"WaveArrow", QelSymbolType::WaveArrow},
};

// Like the table above, this has internal linkage, so several sources can include it.
constexpr WordCode<QelSymbolType> kPointSymbols[] = {
    {"Cross", QelSymbolType::Cross},
    {"Plus", QelSymbolType::Plus},
    {"Slash", QelSymbolType::Slash},
    {"SymetricCircle", QelSymbolType::SymetricCircle},
    {"Circle", QelSymbolType::Circle},
    {"FilledCircle", QelSymbolType::FilledCircle},
    {"CrossCircle", QelSymbolType::CrossCircle},
    {"Square", QelSymbolType::Square},
    {"WhiteFilledSquare", QelSymbolType::WhiteFilledSquare},
    {"BlackFilledSquare", QelSymbolType::BlackFilledSquare},
    {"Triangle", QelSymbolType::Triangle},
    {"FilledTriangle", QelSymbolType::FilledTriangle},
};
