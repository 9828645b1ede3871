// The settings-file check: files as the program and Qt write them pass, values Qt would
// rebuild into something this program never stores (or from fewer bytes than they declare)
// are refused, however the file spells them, and the check splits a file as Qt does.
#include "App/SettingsFileCheck.h"

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The bytes of a stored value's stream, each as a hexadecimal escape.
QByteArray escaped(const QByteArray &stream)
{
    QByteArray text;
    // The cast keeps bytes above 0x7f from turning negative. The number has no leading zero, so 5
    // becomes \x5; as every byte is escaped, the next character is a backslash or the closing
    // parenthesis and can't be taken for another hex digit.
    for (const char c : stream)
        text += "\\x" + QByteArray::number(uchar(c), 16);
    return text;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    // Highest byte first, as both QDataStream and PNG have it: the shifts are 24, 16, 8 and 0, so
    // 11 becomes 0, 0, 0, 0x0b.
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// A value line "key=@Variant(<stream>)" of a general section.
QByteArray variantFile(const QByteArray &stream)
{
    return "[General]\nkey=@Variant(" + escaped(stream) + ")\n";
}

QByteArray pngChunk(const char *type, const QByteArray &data, qint64 declared = -1)
{
    // Length, type, data and four zero bytes in place of a real checksum. A declared length of 0
    // or more replaces the true one, so a chunk can claim more bytes than it has.
    return be32(quint32(declared < 0 ? data.size() : declared)) + type + data + QByteArray(4, '\0');
}

QByteArray png(quint32 width, quint32 height, bool withEnd = true)
{
    // The header's data is 4 + 4 + 5 = 13 bytes, as PNG demands. The explicit length of 5 is
    // needed because the literal contains zero bytes. The IDAT content is no real picture data;
    // only the chunk structure and the declared size count here.
    QByteArray header = be32(width) + be32(height) + QByteArray("\x08\x06\0\0\0", 5);
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", "xy");
    if (withEnd)
        bytes += pngChunk("IEND", QByteArray());
    return bytes;
}

QString fixtureFolder()
{
    return QStringLiteral(VERIDAN_SETTINGS_DATA);
}

// A store file of the given contents in a folder of its own, for Qt's reader to open.
class StoreFile
{
public:
    explicit StoreFile(const QByteArray &contents)
    {
        QFile file(path());
        // A constructor can't report a failed check to the test, so the outcome is kept for
        // isWritten. The file is closed when the constructor ends, so its contents are complete
        // before a reader opens it.
        written = folder.isValid() && file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }
    bool isWritten() const { return written; }
    QString path() const { return folder.filePath(QStringLiteral("store.ini")); }

private:
    // The file goes with this object, so the object has to outlive the QSettings that reads it;
    // the tests declare it first.
    QTemporaryDir folder;
    bool written = false;
};

} // namespace

// An empty text from SettingsFileCheck::problem means that the file passes; otherwise the text is
// the reason. Files go through it from both sides, those that have to pass and those that have to
// be refused, and the last case compares the check's own reading of a file with that of QSettings.
class SettingsFileCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesAsQtWritesThemPass_data();
    void valuesAsQtWritesThemPass();
    void storedFilesPass_data();
    void storedFilesPass();
    void hostileValuesAreRefused_data();
    void hostileValuesAreRefused();
    void hostileSpellingsAreRefused_data();
    void hostileSpellingsAreRefused();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void textsQtDoesNotConvertPass_data();
    void textsQtDoesNotConvertPass();
    void largeFileIsRefused();
    void valueTextsAsQtReadsThem_data();
    void valueTextsAsQtReadsThem();
};

void SettingsFileCheckTest::valuesAsQtWritesThemPass_data()
{
    QTest::addColumn<QVariant>("value");
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(QColor(12, 34, 56, 200));
    QTest::newRow("colour") << QVariant(QColor(0, 178, 255, 255));
    // Bytes of quotes, commas, semicolons and equals signs: the writer quotes the value.
    QTest::newRow("colour of special bytes") << QVariant(QColor(44, 59, 61, 34));
    QTest::newRow("colour by name") << QVariant(QColor(Qt::darkRed));
    QTest::newRow("invalid colour") << QVariant(QColor());
    QTest::newRow("hsv colour") << QVariant(QColor::fromHsv(200, 40, 90));
    QTest::newRow("font") << QVariant(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
    QTest::newRow("bold font") << QVariant(QFont(QStringLiteral("Verdana"), 14, QFont::Bold, true));
    QTest::newRow("font named in Chinese") << QVariant(QFont(QStringLiteral("宋体"), 11));
    QTest::newRow("plain brush") << QVariant(QBrush(QColor(4, 236, 227, 255)));
    QTest::newRow("hatched brush") << QVariant(QBrush(Qt::red, Qt::DiagCrossPattern));
    QTest::newRow("no brush") << QVariant(QBrush());
    QTest::newRow("point") << QVariant(QPointF(-12.5, 300.25));
    QTest::newRow("logo") << QVariant(QPixmap::fromImage(logo));
    QTest::newRow("no logo") << QVariant(QPixmap());
    QTest::newRow("picture") << QVariant(logo);
    // A text that only looks like a stored value: Qt's writer doubles its leading @, which marks
    // it as text, and the check has to honour that.
    QTest::newRow("text") << QVariant(QStringLiteral("@Variant(\\0\\0\\0\\v9aab)"));
    QTest::newRow("text list") << QVariant(QStringList{"@DateTime(", "b, c", " d "});
    // The length of 11 counts the two leading bytes and the nine characters of "@Variant(", since
    // the literal starts with a zero byte.
    QTest::newRow("bytes") << QVariant(QByteArray("\0\x01@Variant(", 11));
    QTest::newRow("rectangle") << QVariant(QRect(1, 2, 3, 4));
    QTest::newRow("number") << QVariant(2.5);
}

// Each kind of value the program stores, written by Qt's own writer.
void SettingsFileCheckTest::valuesAsQtWritesThemPass()
{
    QFETCH(QVariant, value);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("store.ini"));
    {
        // The block ends the store's life, and its destructor writes the file that is read below.
        QSettings store(path, QSettings::IniFormat);
        // The & is not written as it stands in an INI key but as %26, so the check also meets an
        // escaped key.
        store.setValue(QStringLiteral("Font&Color/value"), value);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QCOMPARE(SettingsFileCheck::problem(contents), QString());
    QSettings store(path, QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Font&Color/value")).userType(), value.userType());
}

void SettingsFileCheckTest::storedFilesPass_data()
{
    QTest::addColumn<QString>("path");
    // The listing doesn't descend into subfolders, so the files under "hostile" stay out of these
    // rows.
    for (const QFileInfo &file : QDir(fixtureFolder()).entryInfoList({QStringLiteral("*.ini")}, QDir::Files))
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

// The fixtures of stores as the program leaves them (they seed the fuzz harness too).
void SettingsFileCheckTest::storedFilesPass()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(SettingsFileCheck::problem(file.readAll()), QString());
}

void SettingsFileCheckTest::hostileValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("reason");
    // 2139062143 as a count or a length, in a stream that holds hardly any bytes behind it. A
    // reader that believed it would make room for two thousand million entries.
    const QByteArray huge = be32(0x7f7f7f7f);
    // A whole colour as QDataStream writes it, in 11 bytes: one for the kind, then 16 bits each
    // for alpha, red, green, blue and padding. Green is 0xb2b2, which is 178 in 8 bits.
    const QByteArray colour = QByteArray("\x01\xff\xff\0\0\xb2\xb2\xff\xff\0\0", 11);
    // A stream begins with the type number in four bytes. For a type that is not accepted, the
    // reason names that number, and what follows it doesn't matter.
    QTest::newRow("text list of 2e9") << be32(11) + huge << "type 11";
    QTest::newRow("list of 2e9") << be32(9) + huge << "type 9";
    // The inner list is not what gets reported: the map around it is refused by its own type.
    QTest::newRow("map holding a list") << be32(8) + be32(1) + be32(2) + QByteArray("\0k", 2) + be32(9) + huge << "type 8";
    QTest::newRow("byte array list") << be32(49) + huge << "type 49";
    // The name's length of 13 includes the zero byte that ends "QVariantList".
    QTest::newRow("named user type") << be32(127) + be32(13) + QByteArray("QVariantList", 13) + huge << "type 127";
    QTest::newRow("polygon") << be32(71) + huge << "type 71";
    QTest::newRow("pen") << be32(77) + huge << "type 77";
    QTest::newRow("palette") << be32(68) + huge << "type 68";
    QTest::newRow("value in a value") << be32(41) + be32(11) + huge << "type 41";
    // Harmless in itself, but Qt writes an integer as plain text, so this form doesn't come from
    // its writer.
    QTest::newRow("integer") << be32(2) + be32(5) << "type 2";
    QTest::newRow("empty") << QByteArray() << "cut short";
    // The byte after the type is the brush style, and the reason gives it in decimal: 0x10 is 16,
    // and in the rows below 0x18 is 24 and 0xc8 is 200.
    QTest::newRow("gradient brush") << be32(66) + "\x10" + colour + huge << "style 16";
    QTest::newRow("texture brush") << be32(66) + "\x18" + colour << "style 24";
    QTest::newRow("brush of unknown style") << be32(66) + "\xc8" + colour << "style 200";
    QTest::newRow("brush cut short") << be32(66) + "\x01" + colour.left(6) << "colour cut short";
    QTest::newRow("colour cut short") << be32(67) + colour.left(10) << "colour cut short";
    // The first byte, the kind, is replaced by 9 and the other ten stay, so the length can't be
    // the reason.
    QTest::newRow("colour of unknown kind") << be32(67) + "\x09" + colour.mid(1) << "unknown kind 9";
    QTest::newRow("font name of 2e9 bytes") << be32(64) + huge << "declares 2139062143 bytes";
    // The name is UTF-16, two bytes to a unit, so its length in bytes must be even. Thirty bytes
    // follow, more than the 3 declared, so that a lack of bytes can't be the reason.
    QTest::newRow("font name of odd bytes") << be32(64) + be32(3) + QByteArray(30, 'a') << "declares 3 bytes";
    QTest::newRow("font cut short") << be32(64) + be32(2) + QByteArray("\0a", 2) + QByteArray(16, '\0') << "font cut short";
    // A point is two doubles of 8 bytes; 15 bytes are one short of the 16.
    QTest::newRow("point cut short") << be32(26) + QByteArray(15, '\0') << "point cut short";
    QTest::newRow("picture not a PNG") << be32(65) + be32(1) + "BM" + QByteArray(60, '\0') << "not a PNG";
    // At 4 bytes a pixel this would take 40 GB, declared by a picture of 59 bytes. The size has to
    // be judged from the header, before anything is decoded.
    QTest::newRow("picture of 100000 x 100000") << be32(65) + be32(1) + png(100000, 100000) << "100000 x 100000";
    QTest::newRow("picture of 4097 x 4097") << be32(70) + be32(1) + png(4097, 4097) << "4097 x 4097";
    QTest::newRow("picture without end") << be32(65) + be32(1) + png(40, 20, false) << "ends before its end chunk";
    // The chunk declares 0x7ffffff0 bytes and has one. A walk that added the declared length to
    // its position without comparing it with the bytes left would run far past the end.
    QTest::newRow("picture chunk of 2 GB")
        << be32(70) + be32(1) + png(4, 4, false) + pngChunk("tEXt", "a", 0x7ffffff0) + pngChunk("IEND", {})
        << "declares more bytes";
    QTest::newRow("picture without header")
        << be32(65) + be32(1) + QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IEND", {}) << "without its header";
}

// The stream of one "@Variant(" value.
void SettingsFileCheckTest::hostileValuesAreRefused()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, reason);
    // The stream is judged twice, first bare and then as escapes inside a file, so a reason that
    // shows only in the first points to the reading of the file.
    const QString problem = SettingsFileCheck::variantProblem(stream);
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    const QString fileProblem = SettingsFileCheck::problem(variantFile(stream));
    QVERIFY2(fileProblem.startsWith(QStringLiteral("line 2 holds ")) && fileProblem.contains(reason),
             qPrintable(fileProblem));
}

void SettingsFileCheckTest::hostileSpellingsAreRefused_data()
{
    QTest::addColumn<QByteArray>("contents");
    // The file of the report: a text list of 962,683,234 entries in 39 bytes.
    QTest::newRow("the 39-byte file") << QByteArray("[General]\nnames=@Variant(\\0\\0\\0\\v9aab)\n");
    // \v is 0x0b, type 11, a text list, and "9aab" read as a number is 0x39616162 = 962,683,234
    // entries. The literal is split after \x0b, because the 9 behind it would otherwise join the
    // escape; the length of 20 keeps the zero bytes.
    QTest::newRow("real bytes") << QByteArray("a=@Variant(\0\0\0\x0b" "9aab)", 20);
    QTest::newRow("quoted") << QByteArray("a=\"@Variant(\\0\\0\\0\\v9aab)\"");
    // Quotes may open and close inside a value; the parts join into one text without them.
    QTest::newRow("quoted in parts") << QByteArray("a=\"@Var\"iant(\\0\\0\\0\\v9a\"ab)\"");
    QTest::newRow("hex escape") << QByteArray("a=@\\x56\\x61riant(\\0\\0\\0\\v9aab)");
    QTest::newRow("long hex escape") << QByteArray("a=\\x00040Variant(\\0\\0\\0\\v9aab)");
    // 0x10040 cut to 16 bits is 0x0040, the @ sign.
    QTest::newRow("hex escape past 16 bits") << QByteArray("a=\\x10040Variant(\\0\\0\\0\\v9aab)");
    // Octal 100 is 64, again the @ sign.
    QTest::newRow("octal escape") << QByteArray("a=\\100Variant(\\0\\0\\0\\v9aab)");
    QTest::newRow("line continued") << QByteArray("a=@Var\\\niant(\\0\\0\\0\\v9aab)");
    QTest::newRow("line continued by CR LF") << QByteArray("a=@Var\\\r\niant(\\0\\0\\0\\v9aab)");
    // \q is no known escape, so both characters vanish and "@Vari" meets "ant(".
    QTest::newRow("dropped escape") << QByteArray("a=@Vari\\qant(\\0\\0\\0\\v9aab)");
    QTest::newRow("blanks around") << QByteArray("a =  @Variant(\\0\\0\\0\\v9aab)  \t");
    // Qt converts the entries of a list one by one, so each entry has to be looked at, not just
    // the start of the value.
    QTest::newRow("list entry") << QByteArray("a=x, @Variant(\\0\\0\\0\\v9aab), y");
    // A line break inside quotes doesn't end the value, so the list goes on in the next line.
    QTest::newRow("quoted line break") << QByteArray("a=\"x\n\", @Variant(\\0\\0\\0\\v9aab)");
    QTest::newRow("after a comment") << QByteArray(";c=@Variant(x)\r\n[S]\n;\nb=1;\n a=@Variant(\\0\\0\\0\\v9aab)");
    QTest::newRow("empty key") << QByteArray("=@Variant(\\0\\0\\0\\v9aab)");
    // An equals sign in quotes belongs to the key; the value starts after the second one.
    QTest::newRow("key with equals") << QByteArray("k\"=\"=@Variant(\\0\\0\\0\\v9aab)");
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[General]\na=@Variant(\\0\\0\\0\\v9aab)");
    QTest::newRow("without its parenthesis, refused all the same") << QByteArray("a=@Variant(\\0\\0\\0\\v9aab");
    QTest::newRow("date and time") << QByteArray("a=@DateTime(\\0\\0\\0\\0)");
}

// A list from 962,683,234 declared entries, however the file spells the value.
void SettingsFileCheckTest::hostileSpellingsAreRefused()
{
    QFETCH(QByteArray, contents);
    QVERIFY(!SettingsFileCheck::problem(contents).isEmpty());
}

void SettingsFileCheckTest::hostileFilesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(fixtureFolder() + QStringLiteral("/hostile"));
    const QFileInfoList files = folder.entryInfoList(QDir::Files);
    // With an empty or missing folder there would be no rows, and nothing would be checked.
    QVERIFY(!files.isEmpty());
    for (const QFileInfo &file : files)
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

// Shapes found by the fuzz harness (crashes and allocations over its limit before the
// check) and a store with the list values of earlier fixtures.
void SettingsFileCheckTest::hostileFilesAreRefused()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!SettingsFileCheck::problem(file.readAll()).isEmpty());
}

void SettingsFileCheckTest::textsQtDoesNotConvertPass_data()
{
    QTest::addColumn<QByteArray>("contents");
    // A stored integer: harmless to Qt, refused by the check wherever Qt converts it.
    const QByteArray number("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)");
    // The quote opened in the section name runs on over the line breaks, so the whole "a=" line is
    // part of that name and only b is a key.
    QTest::newRow("in a section name's quotes") << "[\"x\n]\na=" + number + "\n\"]\nb=1\n";
    QTest::newRow("in a comment") << ";a=" + number + "\nb=1\n";
    QTest::newRow("after a semicolon") << "a=1;" + number + "\n";
    QTest::newRow("as a key") << number + "=1\n";
    // Together with the one that starts the number, this makes "@@", Qt's spelling of a text that
    // begins with @.
    QTest::newRow("escaped at") << "a=@" + number + "\n";
    QTest::newRow("no equals sign") << number + "\n";
}

// Where Qt's reader makes no value of such a text, the check lets it be.
void SettingsFileCheckTest::textsQtDoesNotConvertPass()
{
    QFETCH(QByteArray, contents);
    QCOMPARE(SettingsFileCheck::problem(contents), QString());
    const StoreFile file(contents);
    QVERIFY(file.isWritten());
    QSettings store(file.path(), QSettings::IniFormat);
    // An integer type would show that Qt had converted the text after all. The plain 1 of some
    // rows can't raise a false alarm, as it is read as text.
    for (const QString &key : store.allKeys())
        QVERIFY2(store.value(key).userType() != QMetaType::Int, qPrintable(key));
}

void SettingsFileCheckTest::largeFileIsRefused()
{
    const QByteArray line("k=v\n");
    // The division rounds down, so one line more is always above the limit, by at most the line's
    // 4 bytes.
    const QByteArray contents = line.repeated(int(SettingsFileCheck::maximumFileBytes / line.size()) + 1);
    QCOMPARE(SettingsFileCheck::problem(contents), QStringLiteral("it is larger than 16 MB"));
    // Cut to exactly the limit, the same contents pass: the limit itself is still allowed.
    QCOMPARE(SettingsFileCheck::problem(contents.left(int(SettingsFileCheck::maximumFileBytes))), QString());
}

void SettingsFileCheckTest::valueTextsAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("plain") << QByteArray("[General]\na=1\nb = two words \n[S]\nc=x\n");
    QTest::newRow("quotes") << QByteArray("a=\"  in quotes  \"\nb=\"x\" y \"z\"  \nc=\"un\"closed\n");
    // A comma outside quotes parts the entries and one inside belongs to the text, so b has the
    // two entries "p, q" and "r".
    QTest::newRow("lists") << QByteArray("a=x, y ,z\nb=\"p, q\", r\nc=,\nd=\" s \" , t\n");
    // Among these, \x41 and \101 both give A, and \x10043 keeps only its low 16 bits and gives C.
    QTest::newRow("escapes") << QByteArray("a=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\\nb=\\x41\\x0042\\x10043\\101\\0\\q\n"
                                           "c=end\\x41\nd=octal end\\101\ne=back\\\nf=x \\\t\ng=y\\x\n");
    QTest::newRow("continued lines") << QByteArray("a=one\\\ntwo\nb=three\\\r\nfour\nc=five\\\n\rsix\n");
    QTest::newRow("comments") << QByteArray("; first\n  ;second\na=1 ; after\nb=\"in ; quotes\"\n;c=2\n");
    QTest::newRow("line breaks") << QByteArray("a=1\r\nb=2\rc=\"3\n4\"\n\n\nd=5");
    QTest::newRow("odd keys") << QByteArray("k\"=\"=1\nnoequals\n[sec\"tion]\nx=\"2\n]\ny=3");
    QTest::newRow("raw bytes") << QByteArray("a=caf\xc3\xa9 \xff\n");
    // With the mark in front the bytes are read as UTF-8, so c3 a9 is a single é; in the row
    // above, without the mark, they are two characters.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf" "a=caf\xc3\xa9\nb=x\\xe9y\n");
    QTest::newRow("trailing blanks") << QByteArray("a=x\\t  \nb=\"y \"  \nc=z\\   \nd=  \n");
}

// The texts the check reads agree with what Qt's reader makes of the same file.
void SettingsFileCheckTest::valueTextsAsQtReadsThem()
{
    QFETCH(QByteArray, contents);
    const StoreFile file(contents);
    QVERIFY(file.isWritten());
    QSettings store(file.path(), QSettings::IniFormat);
    QStringList read;
    for (const QString &key : store.allKeys()) {
        const QVariant value = store.value(key);
        // valueTexts gives one flat list, so the entries of a list value are added one by one as
        // well.
        if (value.userType() == QMetaType::QStringList)
            read << value.toStringList();
        else
            read << value.toString();
    }
    QStringList checked = SettingsFileCheck::valueTexts(contents, contents.startsWith("\xef\xbb\xbf"));
    // QSettings lists its keys in an order of its own, not the file's, so both sides are sorted.
    // The comparison therefore covers the texts and their number, not which key has which text.
    std::sort(read.begin(), read.end());
    std::sort(checked.begin(), checked.end());
    QCOMPARE(checked, read);
}

// Needs the variant with a GUI application, since the QPixmap and QFont values of the rows can't
// be made without one.
QTEST_MAIN(SettingsFileCheckTest)
#include "tst_settingsfilecheck.moc"
