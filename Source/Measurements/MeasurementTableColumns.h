#pragma once

class QTableWidget;

// The measurement table sits in a narrow dock: its columns take the width of their
// contents (header included), so that no value or unit is cut off while the tool names
// are short; the last column takes what is left.
namespace MeasurementTableColumns {

void fit(QTableWidget *table);

} // namespace MeasurementTableColumns
