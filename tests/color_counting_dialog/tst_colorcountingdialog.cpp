// The colour-based counting window: its store, its XML files and the counts it asks its
// view for. File dialogs and message boxes are answered as a user would.
#include "App/VeridanCustom.h"
#include "Measurements/Items/ColorBasedSegmentationDialog.h"
#include "Measurements/Items/RangeSlider.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "View/VeridanViewHandler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drives the counting window against a view that only records what it is asked to count, so no
// picture is needed here. Window and tests meet in the "ColorBasedCounting" group of the main
// store: a test fills it before opening the window or reads it afterwards, and init() empties it
// before each run. Answers to file dialogs are prepared before the call that opens the dialog,
// since that call waits for the dialog to close. SegmentationValues carries lower and upper H, S
// and V, then blob area and minimum object size, at tuple indexes 0 to 7.
Q_DECLARE_METATYPE(SegmentationValues)

namespace {

// Base classes are built from left to right and before members. Holding the scene in a base listed
// ahead of VeridanViewHandler means it exists when its address is passed on, and it is destroyed
// after the view.
struct SceneHolder
{
    QGraphicsScene ownScene;
};

// The owner view records the counts it is asked for.
class RecordingView : private SceneHolder, public VeridanViewHandler
{
public:
    RecordingView() : VeridanViewHandler(&ownScene) {}

    // Replaces the real count, so a test sees the request itself. The tests expect mode 0 when the
    // values came from a complete store and mode 1 when the store was missing something or
    // unreadable.
    void colorBasedCounting(const SegmentationValues &values, int mode) override
    {
        counts.append({values, mode});
    }

    QList<QPair<SegmentationValues, int>> counts;
};

// Opens a fresh settings object for each read and owns it. A missing key gives an empty string,
// which savedXmlRoundTrip uses to show that nothing is stored.
QString stored(const QString &key)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(QStringLiteral("ColorBasedCounting/") + key).toString();
}

// Call this before the window is opened. The settings object is destroyed on return, which writes
// the values out; the open group belongs to that object and ends with it.
void store(const QMap<QString, QVariant> &values)
{
    const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
    main->beginGroup(QStringLiteral("ColorBasedCounting"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        main->setValue(it.key(), it.value());
}

// A complete store: ranges are "lower-upper" text, the two sizes are plain numbers. No value
// equals the window's starting value, so a test can tell loaded values from untouched controls.
QMap<QString, QVariant> validStore()
{
    return {{"ChannelHRange", "10-50"}, {"ChannelSRange", "20-60"}, {"ChannelVRange", "40-200"},
            {"BlobArea", 3}, {"MinObjectSize", 70}};
}

void writeFile(const QString &path, const QByteArray &content)
{
    // The file closes when this function returns, so the whole content is on disk before the
    // window reads it. A failed open marks the test as failed and leaves this helper only; the
    // caller carries on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Chooses path in the next file dialog.
void answerFileDialog(const QString &path)
{
    // Captures a copy of path because the callback runs later, once the dialog is open and this
    // function has returned.
    TestSupport::onModal<QFileDialog>([path](QFileDialog *dialog) {
        dialog->selectFile(path);
        TestSupport::acceptDialog(dialog);
    });
}

// The view is declared before the dialog, so it is ready when its address is passed in and is
// destroyed only after the dialog has gone.
struct DialogFixture
{
    DialogFixture() : dialog(std::make_unique<ColorBasedSegmentationDialog>(&view)) {}

    // Looks the control up by object name and returns null when there is none, so the names used
    // in the tests must match those set in the window.
    RangeSlider *range(const char *name) const { return dialog->findChild<RangeSlider *>(QLatin1String(name)); }
    QSlider *slider(const char *name) const { return dialog->findChild<QSlider *>(QLatin1String(name)); }
    QStringList labels() const
    {
        QStringList texts;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

    RecordingView view;
    std::unique_ptr<ColorBasedSegmentationDialog> dialog;
};

// The values of a window that has loaded nothing. Tests for refused files compare against them to
// show that no control moved.
const SegmentationValues everything(0, 255, 0, 255, 0, 255, 0, 0);

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row.
class ColorCountingDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowLayout();
    void firstOpeningCountsAutomaticallyAndStores();
    void storedValuesCountAndStayStored();
    void storedValuesAreChecked_data();
    void storedValuesAreChecked();
    void pickedValuesShowWithoutASecondCount();
    void pickButtonAsksAndHides();
    void valueSliderReleaseOnlyRelabels();
    void savedXmlRoundTrip();
    void invalidXmlFilesAreRefused_data();
    void invalidXmlFilesAreRefused();
    void xmlElementsAreReadOneByOne();
    void nestedEntitiesStayBounded();
    void unwritableSaveTargetIsReported();
    void unreadableLoadIsReported();
};

// Runs before every test function and every data row. Without it, values stored by one run would
// turn the next first opening into one with stored values.
void ColorCountingDialogTest::init()
{
    const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
    main->remove(QStringLiteral("ColorBasedCounting"));
}

void ColorCountingDialogTest::windowLayout()
{
    DialogFixture f;
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Color Based Object Counting"));
    QCOMPARE(f.dialog->size(), QSize(450, 500));
    QCOMPARE(f.dialog->parentWidget(), nullptr);
    // The window has not been opened yet, so these texts come from construction alone. The
    // comparison covers the order of the labels as well as their wording.
    QCOMPARE(f.labels(), (QStringList{"Channel H Range: 0 - 255", "Channel S Range: 0 - 255",
                                      "Channel V Range: 0 - 255",
                                      "Blob Area (Choose higher value for large objects): 0",
                                      "Minimum Object Area To Be Considered: 0"}));
    QStringList buttons;
    for (QPushButton *button : f.dialog->findChildren<QPushButton *>())
        buttons << button->text();
    QCOMPARE(buttons, (QStringList{"Save Settings", "Load Settings", "Pick Color"}));
    QCOMPARE(f.slider("blobSlider")->maximum(), 100);
    QCOMPARE(f.dialog->currentValues(), everything);
}

void ColorCountingDialogTest::firstOpeningCountsAutomaticallyAndStores()
{
    {
        // The inner scope destroys the window before the store is read, so the checks below see
        // what outlives it.
        DialogFixture f;
        f.dialog->openDialog();
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.view.counts.size(), 1);
        QCOMPARE(f.view.counts.first().first, everything);
        QCOMPARE(f.view.counts.first().second, 1);
    }
    QCOMPARE(stored("ChannelHRange"), QStringLiteral("0-255"));
    QCOMPARE(stored("ChannelSRange"), QStringLiteral("0-255"));
    QCOMPARE(stored("ChannelVRange"), QStringLiteral("0-255"));
    QCOMPARE(stored("BlobArea"), QStringLiteral("0"));
    QCOMPARE(stored("MinObjectSize"), QStringLiteral("0"));

    // Stored zeros are values like any other: the next opening uses them.
    DialogFixture next;
    // Mode 0 is the point here: if a stored 0 were taken for a missing value, this second opening
    // would count with mode 1 again.
    next.dialog->openDialog();
    QCOMPARE(next.view.counts.size(), 1);
    QCOMPARE(next.view.counts.first().second, 0);
}

void ColorCountingDialogTest::storedValuesCountAndStayStored()
{
    store(validStore());
    DialogFixture f;
    f.dialog->openDialog();
    QCOMPARE(f.view.counts.size(), 1);
    // "10-50" fills indexes 0 and 1, "20-60" indexes 2 and 3, "40-200" indexes 4 and 5; the sizes
    // 3 and 70 come last.
    QCOMPARE(f.view.counts.first().first, SegmentationValues(10, 50, 20, 60, 40, 200, 3, 70));
    QCOMPARE(f.view.counts.first().second, 0);
    QCOMPARE(stored("ChannelVRange"), QStringLiteral("40-200"));
    QCOMPARE(f.range("vRangeSlider")->upperValue(), 200);
    // Loading keeps the labels.
    QCOMPARE(f.labels().first(), QStringLiteral("Channel H Range: 0 - 255"));
}

void ColorCountingDialogTest::storedValuesAreChecked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("hueLower");
    QTest::addColumn<int>("hueUpper");
    // Split at the dashes this gives an empty part, "5" and "10". That is three parts instead of
    // two, so a negative lower bound cannot be stored.
    QTest::newRow("three parts") << "ChannelHRange" << QVariant("-5-10") << false << 0 << 255;
    // Two parts are enough to load. The empty upper one reads as 0, so the range becomes 10 to 0
    // with the lower value above the upper.
    QTest::newRow("empty upper part") << "ChannelHRange" << QVariant("10-") << true << 10 << 0;
    QTest::newRow("no dash") << "ChannelHRange" << QVariant("10") << false << 0 << 255;
    QTest::newRow("blob not a number") << "BlobArea" << QVariant("many") << false << 0 << 255;
    QTest::newRow("blob zero") << "BlobArea" << QVariant(0) << true << 10 << 50;
    // An invalid QVariant tells the test to remove the key instead of storing a value.
    QTest::newRow("area absent") << "MinObjectSize" << QVariant() << false << 0 << 255;
}

void ColorCountingDialogTest::storedValuesAreChecked()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, loads);
    QFETCH(int, hueLower);
    QFETCH(int, hueUpper);
    QMap<QString, QVariant> values = validStore();
    if (value.isValid())
        values[key] = value;
    else
        values.remove(key);
    store(values);
    DialogFixture f;
    f.dialog->openDialog();
    QCOMPARE(f.view.counts.size(), 1);
    // The store is taken whole or not at all. With BlobArea "many" the stored hue "10-50" is fine,
    // yet the count runs with 0 to 255 and mode 1.
    QCOMPARE(f.view.counts.first().second, loads ? 0 : 1);
    QCOMPARE(std::get<0>(f.view.counts.first().first), hueLower);
    QCOMPARE(std::get<1>(f.view.counts.first().first), hueUpper);
}

void ColorCountingDialogTest::pickedValuesShowWithoutASecondCount()
{
    DialogFixture f;
    const SegmentationValues picked(95, 145, 225, 255, 225, 255, 2, 50);
    // This is the way values picked in the picture reach the window: it shows itself, moves its
    // controls and stores the values, but leaves the label texts alone.
    f.dialog->updateColorBasedCountingValues(picked);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(f.view.counts.isEmpty()); // the scene counted already
    QCOMPARE(f.dialog->currentValues(), picked);
    QCOMPARE(stored("ChannelHRange"), QStringLiteral("95-145"));
    QCOMPARE(stored("MinObjectSize"), QStringLiteral("50"));
    QCOMPARE(f.labels().first(), QStringLiteral("Channel H Range: 0 - 255"));
}

void ColorCountingDialogTest::pickButtonAsksAndHides()
{
    DialogFixture f;
    f.dialog->openDialog();
    QSignalSpy picks(f.dialog.get(), &ColorCountingWindow::pickObjectColor);
    QTest::mouseClick(f.dialog->findChild<QPushButton *>(QStringLiteral("pickButton")), Qt::LeftButton);
    QCOMPARE(picks.size(), 1);
    QVERIFY(!f.dialog->isVisible());
}

void ColorCountingDialogTest::valueSliderReleaseOnlyRelabels()
{
    DialogFixture f;
    f.dialog->openDialog();
    // Drops the count made by opening, so the check at the end speaks only for the sliders.
    f.view.counts.clear();
    QSlider *blob = f.slider("blobSlider");
    blob->setValue(12);
    // setValue() does not emit sliderReleased, which comes from a user letting go of the handle,
    // so the test emits it.
    emit blob->sliderReleased();
    QVERIFY(f.labels().contains(QStringLiteral("Blob Area (Choose higher value for large objects): 12")));
    f.dialog->updateMinObjectSize(33);
    QVERIFY(f.labels().contains(QStringLiteral("Minimum Object Area To Be Considered: 33")));
    QVERIFY(f.view.counts.isEmpty());
    // The 0 was stored by the automatic first count. Moving the slider to 12 has not replaced it.
    QCOMPARE(stored("BlobArea"), QStringLiteral("0")); // not stored either
}

void ColorCountingDialogTest::savedXmlRoundTrip()
{
    DialogFixture f;
    f.dialog->updateColorBasedCountingValues(SegmentationValues(95, 145, 225, 255, 225, 255, 2, 50));
    const QString path = QDir(TestSupport::outputFolder()).filePath(QStringLiteral("color_counting_settings.xml"));
    // Removes the result of an earlier run, so the content read below can only come from this
    // save.
    QFile::remove(path);
    answerFileDialog(path);
    QTest::mouseClick(f.dialog->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    QVERIFY(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(content.contains("\n    <ChannelHRange>95-145</ChannelHRange>\n"));
    QVERIFY(content.contains("<MinObjectSize>50</MinObjectSize>"));

    // Loading into a fresh window moves its controls only.
    DialogFixture other;
    const QStringList labels = other.labels();
    answerFileDialog(path);
    QTest::mouseClick(other.dialog->findChild<QPushButton *>(QStringLiteral("loadButton")), Qt::LeftButton);
    QCOMPARE(other.dialog->currentValues(), SegmentationValues(95, 145, 225, 255, 225, 255, 2, 50));
    QCOMPARE(other.labels(), labels);
    QVERIFY(other.view.counts.isEmpty());
    // The pick at the start stored its ranges; this clears them again, and the missing key then
    // reads as an empty string.
    init();
    QCOMPARE(stored("ChannelHRange"), QString());
}

void ColorCountingDialogTest::invalidXmlFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no Settings root") << QByteArray("<?xml version=\"1.0\"?><Other><BlobArea>9</BlobArea></Other>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("ChannelHRange=1-2\n");
    // Well-formed and with the right root, so only its size can get it refused: 10 + 102400 + 11 =
    // 102421 bytes.
    QTest::newRow("too large") << QByteArray("<Settings>") + QByteArray(100 * 1024, ' ') + QByteArray("</Settings>");
}

void ColorCountingDialogTest::invalidXmlFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.xml"));
    writeFile(path, content);
    DialogFixture f;
    // Must exist before the load, because the message box opens during that call. Each entry in
    // seen is the box's title and text joined by "|".
    TestSupport::MessageBoxWatcher box;
    answerFileDialog(path);
    f.dialog->loadSettingsFromXml();
    QCOMPARE(box.seen, QStringList{"Error|Invalid Xml file. XML saved by the 'Save Settings' can only be loaded."});
    QCOMPARE(f.dialog->currentValues(), everything);
}

void ColorCountingDialogTest::xmlElementsAreReadOneByOne()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.xml"));
    writeFile(path, "<?xml version=\"1.0\"?>\n<Settings><ChannelHRange>1-2-3</ChannelHRange>"
                    "<Colour>red</Colour><ChannelSRange>30-40</ChannelSRange><BlobArea>x</BlobArea>"
                    "<MinObjectSize>77</MinObjectSize></Settings>");
    DialogFixture f;
    answerFileDialog(path);
    f.dialog->loadSettingsFromXml();
    // Unlike the store, a file is taken element by element. "1-2-3", the unknown Colour and the
    // blob area "x" are passed over, V is absent and keeps 0 to 255, and only S and the minimum
    // size change.
    QCOMPARE(f.dialog->currentValues(), SegmentationValues(0, 255, 30, 40, 0, 255, 0, 77));
}

void ColorCountingDialogTest::nestedEntitiesStayBounded()
{
    QByteArray dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE Settings [\n<!ENTITY a0 \"0123456789\">\n";
    // Each entity holds ten references to the one before. a0 has 10 characters, a1 has 100, and a9
    // would grow to 10,000,000,000 if it were expanded.
    for (int i = 1; i < 10; ++i)
        dtd += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">\n")
                   .arg(i).arg(i - 1).toLatin1();
    dtd += "]>\n<Settings><ChannelSRange>5-6</ChannelSRange><MinObjectSize>&a9;</MinObjectSize>"
           "<BlobArea>4</BlobArea></Settings>";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("entities.xml"));
    writeFile(path, dtd);
    DialogFixture f;
    TestSupport::MessageBoxWatcher box;
    answerFileDialog(path);
    QElapsedTimer timer;
    timer.start();
    f.dialog->loadSettingsFromXml();
    QVERIFY2(timer.elapsed() < 10000, "the entities were expanded");
    // The reader stops at the expansion; what came before it is read.
    QCOMPARE(std::get<2>(f.dialog->currentValues()), 5);
    // Index 7 is the minimum object size, whose text is the nested entity. It keeps its starting
    // 0, while the S range ahead of it has loaded.
    QCOMPARE(std::get<7>(f.dialog->currentValues()), 0);
}

void ColorCountingDialogTest::unwritableSaveTargetIsReported()
{
    QTemporaryDir folder;
    // The folder "missing" does not exist, so the file cannot be created there.
    const QString path = folder.filePath(QStringLiteral("missing/settings.xml"));
    DialogFixture f;
    TestSupport::MessageBoxWatcher box;
    answerFileDialog(path);
    f.dialog->saveSettingsToXml();
    QCOMPARE(box.seen.size(), 1);
    QVERIFY2(box.seen.first().startsWith("Error|") && box.seen.first().contains(QDir::toNativeSeparators(path)),
             qPrintable(box.seen.first()));
    // The failed save has created neither the folder nor a partial file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ColorCountingDialogTest::unreadableLoadIsReported()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("locked.xml"));
    writeFile(path, "<Settings><BlobArea>9</BlobArea></Settings>");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    // Some users, such as root, can read the file whatever its permissions say. The refusal cannot
    // be provoked for them, so the test is skipped.
    if (QFile(path).open(QIODevice::ReadOnly))
        QSKIP("files stay readable for this user");
    DialogFixture f;
    TestSupport::MessageBoxWatcher box;
    answerFileDialog(path);
    f.dialog->loadSettingsFromXml();
    QCOMPARE(box.seen.size(), 1);
    QVERIFY2(box.seen.first().contains(QDir::toNativeSeparators(path)), qPrintable(box.seen.first()));
    QCOMPARE(f.dialog->currentValues(), everything);
}

// Creates the QApplication that widgets need. The moc file is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(ColorCountingDialogTest)
#include "tst_colorcountingdialog.moc"
