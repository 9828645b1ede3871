// The patient list of the Patient Manager: the plain list and the prefix search, which
// ignores case in every script.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/AdditionalFieldSettings.h"
#include "Capillaroscopy/Database/StatementHelpers.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

const char *const patientColumns = "SELECT id, name, lastname, IdNumber, birthDate FROM cases";

// Column names reach the statement text only from this list.
bool isPatientColumn(const QString &column)
{
    static const QStringList columns = {QStringLiteral("name"), QStringLiteral("lastname"),
                                        QStringLiteral("idNumber"), QStringLiteral("birthDate")};
    return columns.contains(column);
}

QString additionalFieldCondition()
{
    QStringList pairs;
    for (int k = 1; k <= AdditionalFieldSettings::fieldCount; ++k)
        pairs.append(QStringLiteral("(title%1 = ? AND casefold(text%1) LIKE ?)").arg(k));
    return QStringLiteral(" WHERE id IN (SELECT caseId FROM additionalFields WHERE ")
           + pairs.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

QSqlQueryModel *DEZDatabase::getModel()
{
    qDebug() << "DEZDatabase::getModel";
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.prepare(QLatin1String(patientColumns));
    return fillPatientModel(query);
}

QSqlQueryModel *DEZDatabase::searchModel(const QString &text, const QString &sortColumn,
                                         const QString &searchColumn, bool ascending)
{
    qDebug() << "DEZDatabase::searchModel" << text << sortColumn << searchColumn;
    checkDatabaseIssuesAndFixThem();

    QString order = sortColumn;
    if (!isPatientColumn(order)) {
        Logger::getInstance().Log(QStringLiteral("Unknown sort column, sorting by name"),
                                  "DEZDatabase::searchModel", __LINE__);
        order = QStringLiteral("name");
    }
    const QString orderBy = QStringLiteral(" ORDER BY ") + order
                            + (ascending ? QString() : QStringLiteral(" DESC"));
    // Both sides folded: SQLite's LIKE alone ignores case only within A-Z.
    const QString pattern = text.toCaseFolded() + QLatin1Char('%');

    QSqlQuery query(connection());
    if (AdditionalFieldSettings::shownTitles().contains(searchColumn)) {
        // One statement, so no list of ids is built and no bound-variable limit is reached.
        query.prepare(QLatin1String(patientColumns) + additionalFieldCondition() + orderBy);
        for (int k = 1; k <= AdditionalFieldSettings::fieldCount; ++k) {
            query.addBindValue(boundText(searchColumn));
            query.addBindValue(pattern);
        }
    } else if (isPatientColumn(searchColumn)) {
        query.prepare(QLatin1String(patientColumns) + QStringLiteral(" WHERE casefold(") + searchColumn
                      + QStringLiteral(") LIKE ?") + orderBy);
        query.addBindValue(pattern);
        qDebug() << query.lastQuery();
    } else {
        Logger::getInstance().Log(QStringLiteral("Unknown search column, no patients listed"),
                                  "DEZDatabase::searchModel", __LINE__);
        return emptyPatientModel();
    }
    return fillPatientModel(query);
}

// Runs the prepared query into the patient model and reads it to the end.
QSqlQueryModel *DEZDatabase::fillPatientModel(QSqlQuery &query)
{
    if (!patientModel)
        rebuildPatientModel();
    if (!query.exec())
        qDebug() << "DEZDatabase: patient list failed" << query.lastError().text();
    patientModel->setQuery(query);
    while (patientModel->canFetchMore())
        patientModel->fetchMore();
    return patientModel.get();
}

QSqlQueryModel *DEZDatabase::emptyPatientModel()
{
    QSqlQuery query(connection());
    query.prepare(QLatin1String(patientColumns) + QStringLiteral(" WHERE 0"));
    return fillPatientModel(query);
}
