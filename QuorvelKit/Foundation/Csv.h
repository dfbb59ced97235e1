#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// CSV fields and lines for every export of the program (RFC 4180).
//
// csvEscape: a field containing a comma, a double quote, a carriage return or a
// line feed is wrapped in double quotes with each inner double quote doubled;
// any other field is written unchanged.
QString csvEscape(const QString& field);

// A cell holding outside text (device names, network names, file names): a text
// that begins with = + - @ (or a tab or carriage return) would be read as a formula
// by spreadsheet programs, so it gets a leading apostrophe; then csvEscape.
// Numbers and dates are not text cells: pass them to csvEscape/csvLine as they are.
QString csvTextCell(const QString& text);

// The fields escaped with csvEscape and joined with commas, with no line end.
// Pass outside text through csvTextCell first (it is then escaped once, here).
QString csvLine(const QStringList& fields);

// A real number with a fixed count of decimals and a point, whatever the locale.
QString csvNumber(double value, int decimals);

} // namespace quorvel
