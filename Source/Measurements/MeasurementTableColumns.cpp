#include "Measurements/MeasurementTableColumns.h"

#include <QTableWidget>

namespace MeasurementTableColumns {

void fit(QTableWidget *table)
{
    // Contents and header; with the last section stretching, the last column also takes
    // the width the dock has left.
    if (table)
        table->resizeColumnsToContents();
}

} // namespace MeasurementTableColumns
