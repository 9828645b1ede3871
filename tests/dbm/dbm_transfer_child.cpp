// Copies or moves patients between two database files through PatientTransfer, in a process
// of its own, so the crash test can kill it at any step:
//   dbm_transfer_child --copy|--move <source file> <source name> <target file> <target name> <case id>...
// It prints one line per step as soon as it is reached or committed, and flushes it:
//   progress <case id> <percent>, copied <case id> <new case id>, deleting <case id>,
//   deleted <case id>; "failed <case id> <reason>" ends it with exit code 1.
// The key is the one of the user's settings, as for the program itself.
#include "Capillaroscopy/Database/PatientTransfer.h"
#include "Capillaroscopy/Database/TransferConnection.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int fail(int caseId, const QString &reason)
{
    say("failed " + QByteArray::number(caseId) + ' ' + reason.toUtf8());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    registerSqlCipherDriver();
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 7 || (arguments.at(1) != QLatin1String("--copy") && arguments.at(1) != QLatin1String("--move"))) {
        std::fputs("usage: dbm_transfer_child --copy|--move <source file> <source name> <target file> <target name> "
                   "<case id>...\n",
                   stderr);
        return 2;
    }
    const bool move = arguments.at(1) == QLatin1String("--move");
    for (int i = 6; i < arguments.size(); ++i) {
        const int caseId = arguments.at(i).toInt();
        QString idNumber;
        {
            TransferConnection source(QStringLiteral("child-source"), arguments.at(2), arguments.at(3),
                                      TransferConnection::ReadOnly);
            TransferConnection target(QStringLiteral("child-target"), arguments.at(4), arguments.at(5),
                                      TransferConnection::ReadWrite);
            if (!source.isOpen() || !target.isOpen())
                return fail(caseId, source.isOpen() ? target.errorText() : source.errorText());
            QSqlQuery query(source.database());
            query.prepare(QStringLiteral("SELECT COALESCE(idNumber, '') FROM cases WHERE id = ?"));
            query.addBindValue(caseId);
            if (!query.exec() || !query.next())
                return fail(caseId, QStringLiteral("no such patient"));
            idNumber = query.value(0).toString();
            query.finish();
            const auto result = PatientTransfer::copyPatient(
                source.database(), target.database(), caseId, idNumber, [caseId](int percent) {
                    say("progress " + QByteArray::number(caseId) + ' ' + QByteArray::number(percent));
                });
            if (result.outcome != PatientTransfer::Outcome::Copied)
                return fail(caseId, result.outcome == PatientTransfer::Outcome::DuplicateIdNumber
                                        ? QStringLiteral("duplicate ID number")
                                        : result.reason);
            say("copied " + QByteArray::number(caseId) + ' ' + QByteArray::number(result.newCaseId));
        }
        if (!move)
            continue;
        TransferConnection source(QStringLiteral("child-delete"), arguments.at(2), arguments.at(3),
                                  TransferConnection::ReadWrite);
        say("deleting " + QByteArray::number(caseId));
        if (!source.isOpen() || !PatientTransfer::deletePatient(source.database(), caseId))
            return fail(caseId, QStringLiteral("the patient cannot be deleted"));
        say("deleted " + QByteArray::number(caseId));
    }
    return 0;
}
