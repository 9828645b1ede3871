#pragma once

#include "Capillaroscopy/Database/DEZNewCase.h"

class DEZDatabase;

// The edit-patient dialog: the new-patient dialog filled with a stored patient and the
// additional fields stored with it (not those the preferences show now).
class DEZEditCase : public DEZNewCase
{
    Q_OBJECT

public:
    explicit DEZEditCase(DEZDatabase *database);

    void loadPatient(int caseId);
    // The titles of the additional-field rows, in row order.
    QStringList additionalFieldTitles() const;

private:
    DEZDatabase *database;
    int caseId = -1;
};
