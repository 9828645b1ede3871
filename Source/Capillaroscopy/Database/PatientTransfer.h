#pragma once

#include <QString>

#include <functional>

class QSqlDatabase;

// Copies one patient with all its rows from one capillaroscopy database into another, and
// deletes one patient with all its rows; no widgets. A copy is one transaction on the
// target, so the target either holds the whole patient afterwards or is unchanged; the
// source is only read, one row at a time, so the blobs never sit in memory together.
class PatientTransfer
{
public:
    enum class Outcome { Copied, DuplicateIdNumber, Failed };

    struct CopyResult
    {
        Outcome outcome = Outcome::Failed;
        QString reason;     // why a copy failed
        int newCaseId = -1; // the patient's id in the target once copied
    };

    // Called with 5, 10, 20, 35, 45, 55, 75 and 85 as the copy goes on.
    using Progress = std::function<void(int percent)>;

    // The new case id is one more than the largest in the target; every copied row gets
    // the next free id of its table. idNumber is compared exactly with the target's ID
    // numbers (a missing one counts as empty); an equal one refuses the copy.
    static CopyResult copyPatient(const QSqlDatabase &source, const QSqlDatabase &target, int caseId,
                                  const QString &idNumber, const Progress &progress = {});

    // One transaction: every row of the patient goes, or none.
    static bool deletePatient(const QSqlDatabase &connection, int caseId);
};
