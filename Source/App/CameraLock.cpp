/*
 * Checks and stores passwords as texts of the form prefix, iteration count, salt and hash,
 * separated by "$". makeVerifier builds such a text from a random salt and deriveKey;
 * matchesVerifier takes it apart again, derives a hash with the stored salt and count, and
 * compares the two. verify tries the user's entry in the main store first, then the master entry
 * in the machine-wide file. No password state is kept in memory between calls: each one opens the
 * settings anew.
 */
#include "App/CameraLock.h"

#include "App/SettingsFileGuard.h"
#include "App/VeridanCustom.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

#include <openssl/evp.h>

#include <memory>

namespace CameraLock {

namespace {

const QString passwordKey = QStringLiteral("CameraControlsPassword");
const QString lockKey = QStringLiteral("CCCP");
const QString masterKey = QStringLiteral("Security/CameraControlsMasterPassword");
const QString prefix = QStringLiteral("pbkdf2-sha256$");

// Written into each new verifier, so a change affects new ones only; stored ones are checked with
// their own count.
constexpr int iterations = 100000;
// Bounds the work a stored count can ask for. It must not fall below iterations, or parseVerifier
// would refuse the verifiers made here.
constexpr int maximumIterations = 1000000;
// Must stay a multiple of 4, as randomSalt fills it in 32-bit words. Changing this or hashLength
// makes stored verifiers unreadable, because parseVerifier requires the exact lengths.
constexpr int saltLength = 16;
constexpr int hashLength = 32;

struct Verifier
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool decodeBase64(const QString &text, int expectedLength, QByteArray &out)
{
    // Stops at the first invalid character instead of skipping it, so damaged text is refused. On
    // failure out is left as it was.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedLength)
        return false;
    out = decoded.decoded;
    return true;
}

bool parseVerifier(const QString &text, Verifier &verifier)
{
    if (!text.startsWith(prefix))
        return false;
    // Base64 has no "$", so a well-formed text splits into exactly three parts: the count, 24
    // characters for the 16 salt bytes and 44 for the 32 hash bytes.
    const QStringList parts = text.mid(prefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool isNumber = false;
    // Read as 64 bits and checked against the range before the cast, so a huge count is refused
    // rather than cut down to a valid-looking int.
    const qlonglong count = parts[0].toLongLong(&isNumber);
    if (!isNumber || count < 1 || count > maximumIterations)
        return false;
    verifier.iterations = int(count);
    return decodeBase64(parts[1], saltLength, verifier.salt) && decodeBase64(parts[2], hashLength, verifier.hash);
}

// Takes as long whatever the position of the first difference.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    // Also turns a failed derivation into no match: deriveKey then returns an empty array, while a
    // parsed hash has 32 bytes.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QByteArray randomSalt()
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    auto *words = reinterpret_cast<quint32 *>(salt.data());
    // Overwrites all 16 bytes as four words from the operating system's generator, so the
    // uninitialised buffer never shows through.
    QRandomGenerator::system()->fillRange(words, saltLength / int(sizeof(quint32)));
    return salt;
}

QString masterVerifier()
{
    const QString file = masterStoreFile();
    // No file gives an empty text, which verify reads as no master password.
    if (!QFileInfo::exists(file))
        return QString();
    return std::unique_ptr<QSettings>(SettingsFileGuard::openFile(file))->value(masterKey).toString();
}

} // namespace

// PBKDF2 with HMAC-SHA-256 (RFC 8018), from the crypto library the database driver loads anyway.
QByteArray deriveKey(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return QByteArray();
    QByteArray key(length, Qt::Uninitialized);
    const int done = PKCS5_PBKDF2_HMAC(password.constData(), password.size(),
                                       reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                                       iterations, EVP_sha256(), length,
                                       reinterpret_cast<unsigned char *>(key.data()));
    // OpenSSL reports success as 1; otherwise the buffer's content is not usable and an empty key
    // is returned.
    return done == 1 ? key : QByteArray();
}

QString makeVerifier(const QString &password)
{
    const QByteArray salt = randomSalt();
    const QByteArray hash = deriveKey(password.toUtf8(), salt, iterations, hashLength);
    return prefix + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
        + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool matchesVerifier(const QString &verifier, const QString &password)
{
    Verifier parsed;
    if (!parseVerifier(verifier, parsed))
        return false;
    const QByteArray hash = deriveKey(password.toUtf8(), parsed.salt, parsed.iterations, hashLength);
    return equalInConstantTime(hash, parsed.hash);
}

bool verify(const QString &entered)
{
    qDebug() << "CameraLock::verify";
    std::unique_ptr<QSettings> settings(VeridanCustom::createMainStore());
    if (settings->contains(passwordKey)) {
        const QString stored = settings->value(passwordKey).toString();
        if (!stored.startsWith(prefix)) {
            // A plain-text password of an earlier version: upgraded once it is typed right.
            if (equalInConstantTime(stored.toUtf8(), entered.toUtf8())) {
                settings->setValue(passwordKey, makeVerifier(entered));
                return true;
            }
        } else if (matchesVerifier(stored, entered)) {
            return true;
        }
    }
    // Reached when no password is stored and also when the stored one did not match, so the master
    // password works in both cases.
    const QString master = masterVerifier();
    return !master.isEmpty() && matchesVerifier(master, entered);
}

void store(const QString &password)
{
    qDebug() << "CameraLock::store";
    std::unique_ptr<QSettings> settings(VeridanCustom::createMainStore());
    // Leaves "CCCP" alone: storing a password does not switch the lock on.
    settings->setValue(passwordKey, makeVerifier(password));
}

bool isLockOn()
{
    std::unique_ptr<QSettings> settings(VeridanCustom::createMainStore());
    // The flag alone is not enough; without a stored password the lock counts as off.
    return settings->contains(passwordKey) && settings->value(lockKey).toBool();
}

QString masterStoreFile()
{
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    // Empty entries are skipped, so ":/a:/b" gives "/a". value(0) returns an empty text for an
    // empty list, where at(0) would need an element.
    QString first = dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0);
    if (first.isEmpty())
        first = QStringLiteral("/etc/xdg");
    return QDir(first).filePath(QStringLiteral("Veridan/Veridan.ini"));
}

bool storeMasterPassword(const QString &password)
{
    const QString file = masterStoreFile();
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    const std::unique_ptr<QSettings> settings(SettingsFileGuard::openFile(file));
    settings->setValue(masterKey, makeVerifier(password));
    // Writes the file now, so that status() covers the write itself; setValue alone only changes
    // the copy in memory.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace CameraLock
