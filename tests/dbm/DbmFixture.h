/*
 * Makes encrypted database files for tests and writes and reads back the settings that list them.
 * The ordinary and the wrong-key database come from the same function, the second with the key
 * exchanged around the call, while the old layout is built with plain SQL. Making an ordinary or
 * wrong-key database clears the settings store, so the files have to be made before the list is
 * written.
 */
#pragma once

// Database files for the Database Manager tests, made through the module's own open, and
// the settings the dialog reads.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "PatientFixture.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/TransferConnection.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace DbmFixture {

using TestSupport::mainStore;

// <folder>/<name>.dbb2 with one patient per last name. Leaves the settings cleared.
inline bool makeDatabase(const QString &folder, const QString &name, const QStringList &lastNames = {})
{
    // Points the settings at the new file, which the open below then uses.
    DatabaseTest::useDatabase(folder, name);
    {
        const auto t = DatabaseTest::openTestDatabase();
        if (!t)
            return false;
        int n = 0;
        for (const QString &lastName : lastNames) {
            ++n;
            // The third patient of "Clinic" becomes N3 with the id number "Clinic-3"; a negative
            // result means that the patient was not stored.
            if (t->database->addCase({QStringLiteral("N%1").arg(n), lastName, QStringLiteral("%1-%2").arg(name).arg(n),
                                      QStringLiteral("01-01-1970")}) < 0)
                return false;
        }
    }
    mainStore()->clear();
    // The name is appended directly, so the folder has to end with a slash.
    return QFile::exists(folder + name + QStringLiteral(".dbb2"));
}

// A database under another key, which the module's key does not open.
inline bool makeWrongKeyDatabase(const QString &folder, const QString &name)
{
    DatabaseTest::useKey(QStringLiteral("another-key-0123456789abcdef0123456789abcdef0123456789abcdef"));
    const bool made = makeDatabase(folder, name);
    // Put back whether or not the file was made, because later opens use the same key setting.
    DatabaseTest::useKey(DatabaseTest::testKey());
    return made;
}

// An older layout: files without thumbnail, report without its five later columns,
// two patients.
inline bool makeOldDatabase(const QString &folder, const QString &name)
{
    // Goes around the module's own open, so the tables are exactly those listed below.
    TransferConnection connection(QStringLiteral("fixture"), folder + name + QStringLiteral(".dbb2"), name,
                                  TransferConnection::Create);
    if (!connection.isOpen())
        return false;
    QSqlQuery query(connection.database());
    const char *const statements[] = {
        "create table cases (id int primary key, name varchar(40), lastname varchar(40), idNumber varchar(40),"
        "birthDate varchar(40), caseFolder varchar(40))",
        "create table files(id int primary key ,caseId int, examinationDate varchar(40), finger varchar(40), "
        "filename varchar(1024), data blob)",
        "create table report(id int primary key ,examinationDate VARCHAR(40), caseId INT, data TEXT)",
        "insert into cases values(1, 'Old', 'One', 'O-1', '01-01-1950', '')",
        "insert into cases values(2, 'Old', 'Two', 'O-2', '02-02-1950', '')",
    };
    for (const char *statement : statements) {
        if (!query.exec(QLatin1String(statement)))
            return false;
    }
    return true;
}

// The persistent list the module keeps: names in the given order, each with its folder.
inline void listDatabases(const QList<QPair<QString, QString>> &namesAndFolders, const QString &current)
{
    // The folder is stored under the name, not the number, so two entries of one name would share
    // the last folder written.
    const auto s = mainStore();
    s->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), namesAndFolders.size());
    for (int i = 0; i < namesAndFolders.size(); ++i) {
        s->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i), namesAndFolders.at(i).first);
        s->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + namesAndFolders.at(i).first,
                    namesAndFolders.at(i).second);
    }
    s->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), current);
}

inline QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Reads back what listDatabases writes, each entry as "name@folder", so a test can compare names,
// order and folders at once.
inline QStringList storedList()
{
    const auto s = mainStore();
    QStringList entries;
    // A missing count becomes -1 and gives an empty list, just as 0 does.
    const int count = s->value(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), -1).toInt();
    for (int i = 0; i < count; ++i) {
        const QString name = s->value(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i)).toString();
        entries << name + QLatin1Char('@') + s->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name).toString();
    }
    return entries;
}

} // namespace DbmFixture
