// The finger and nailfold-position selector: construction, the two flag slots, hovering
// a carried-in follow-up flag, and the finger and position choices.
#include "App/DEZFingerButtons.h"
#include "App/DEZFingerWidgets.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEnterEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Spies made before anything of the selector but its base exists, to see that building
// it announces nothing.
class SpiedSelector : public DEZFingerWidgets
{
public:
    // The base is fully built before the members are, so this is already a valid sender for the
    // three spies. They are listed in the order of their declaration, which is the order C++ makes
    // them in.
    SpiedSelector()
        : fingerSpy(std::make_unique<QSignalSpy>(this, &DEZFingerWidgets::signalFingerClicked)),
          positionSpy(std::make_unique<QSignalSpy>(this, &DEZFingerWidgets::signalNailbuttonClicked)),
          hoverSpy(std::make_unique<QSignalSpy>(this, &DEZFingerWidgets::flagHovered))
    {
    }
    std::unique_ptr<QSignalSpy> fingerSpy;
    std::unique_ptr<QSignalSpy> positionSpy;
    std::unique_ptr<QSignalSpy> hoverSpy;
};

// The mark's style sheet text is the state the tests read, so the spelling must match exactly:
// #00ff00 on one side, black on the other.
QString contentStyle(DEZFingerWidgets &selector, int finger)
{
    return selector.fingers[finger].contentMark->styleSheet();
}

// Delivers the enter event straight to the mark, so hovering can be tested without a visible
// window or a moving pointer. The same point is given in the mark's own and in global coordinates.
bool enterMark(QPushButton *mark)
{
    QEnterEvent enter(QPointF(6, 6), QPointF(6, 6), mark->mapToGlobal(QPoint(6, 6)));
    return QApplication::sendEvent(mark, &enter);
}

} // namespace

class FingerSelectorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void objectNames();
    void contentMarks_data();
    void contentMarks();
    void followUpMarks_data();
    void followUpMarks();
    void unknownFingersAreIgnored();
    void positions();
    void fingerChoice();
    void userPicksFingerPositionAndHovers();
    void renderSelector();

private:
    int index(const char *finger) const { return DEZFingerWidgets::fingerIndex(QLatin1String(finger)); }
    std::unique_ptr<SpiedSelector> selector;
};

void FingerSelectorTest::init()
{
    selector = std::make_unique<SpiedSelector>();
}

void FingerSelectorTest::cleanup()
{
    selector.reset();
}

void FingerSelectorTest::construction()
{
    // Lets queued events run first, so a signal sent late by the construction would still be
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(selector->fingerSpy->count() + selector->positionSpy->count() + selector->hoverSpy->count(), 0);
    QVERIFY(selector->fingers[0].fingerButton->isChecked());
    QCOMPARE(selector->fingerGroup->checkedButton(), selector->fingers[0].fingerButton);
    // -1 means that no position is checked. It cannot be mistaken for a button, as the ids Qt
    // gives out here start at -2.
    QCOMPARE(selector->positionGroup->checkedId(), -1);
    QCOMPARE(contentStyle(*selector, 0), QStringLiteral("background-color:#00ff00"));
    for (int i = 1; i < DEZFingerWidgets::fingerCount; ++i)
        QCOMPARE(contentStyle(*selector, i), QStringLiteral("background-color:black"));
    for (const DEZFingerWidgets::Finger &finger : selector->fingers) {
        QVERIFY(!finger.followUpFlag->isChecked());
        QCOMPARE(finger.fingerButton->text(), finger.name);
        QCOMPARE(finger.fingerButton->size(), QSize(57, 60));
        QCOMPARE(finger.fingerButton->toolTip(), QStringLiteral("Finger ") + finger.name);
    }
    // isVisible would be false for anything in a panel not yet shown, so isHidden is asked
    // instead.
    QVERIFY(selector->recordAudioButton->isHidden());
    QCOMPARE(selector->logoButton->size(), QSize(270, 40));
    QVERIFY(!selector->logoButton->icon().isNull());
    // The base's tool bar sits in the selector's panel.
    QVERIFY(selector->panelWidget->isAncestorOf(selector->boxWidget));
    QVERIFY(selector->panelWidget->isAncestorOf(selector->fingers[7].followUpFlag));
    // Buttons added without an id get -2, -3 and so on from QButtonGroup, so A is -2 and D is -5;
    // positions() relies on the same numbers.
    QCOMPARE(selector->positionGroup->id(selector->positionButtons[0]), -2);
    QCOMPARE(selector->positionGroup->id(selector->positionButtons[3]), -5);
}

void FingerSelectorTest::objectNames()
{
    for (int i = 0; i < DEZFingerWidgets::fingerCount; ++i) {
        // The two marks of a finger share one running number: R5 at index 0 has label1 and label2,
        // the finger at index 7 has label15 and label16.
        QCOMPARE(selector->fingers[i].contentMark->objectName(), QStringLiteral("label%1").arg(2 * i + 1));
        QCOMPARE(selector->fingers[i].followUpFlag->objectName(), QStringLiteral("label%1").arg(2 * i + 2));
        QCOMPARE(selector->fingerObjects[i]->name, DEZFingerWidgets::fingerNames().at(i));
        QCOMPARE(selector->fingerObjects[i]->fingerButton, selector->fingers[i].fingerButton);
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(selector->positionButtons[i]->objectName(), QString(QChar('A' + i)));
}

void FingerSelectorTest::contentMarks_data()
{
    QTest::addColumn<int>("value"); // a value for R5; -1000: the map is empty
    QTest::addColumn<QString>("r5");
    // A finger missing from the map keeps its mark, so R5 stays green as built. Of the tested
    // values only 0 means green; 2, -1 and 7 turn it black.
    QTest::newRow("empty map") << -1000 << QStringLiteral("background-color:#00ff00");
    QTest::newRow("2: no files") << 2 << QStringLiteral("background-color:black");
    QTest::newRow("-1") << -1 << QStringLiteral("background-color:black");
    QTest::newRow("7") << 7 << QStringLiteral("background-color:black");
}

void FingerSelectorTest::contentMarks()
{
    QFETCH(int, value);
    QFETCH(QString, r5);
    std::map<QString, int> flags;
    if (value != -1000)
        flags[QStringLiteral("R5")] = value;
    selector->changeFingerFlags(flags);
    QCOMPARE(contentStyle(*selector, 0), r5);
    QCOMPARE(contentStyle(*selector, index("L3")), QStringLiteral("background-color:black"));

    // The second call follows the first on the same selector, showing that a black mark can turn
    // green again.
    selector->changeFingerFlags({{QStringLiteral("L3"), 0}, {QStringLiteral("R5"), 0}});
    QCOMPARE(contentStyle(*selector, index("L3")), QStringLiteral("background-color:#00ff00"));
    QCOMPARE(contentStyle(*selector, 0), QStringLiteral("background-color:#00ff00"));
}

void FingerSelectorTest::followUpMarks_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("checked");
    // The number of reports for one entering of the mark; of the four values only 4 gives one,
    // although 1 checks the flag too.
    QTest::addColumn<int>("hoverReports");
    QTest::newRow("4: carried in") << 4 << QStringLiteral("background-color:cyan") << true << 1;
    QTest::newRow("1: marked") << 1 << QStringLiteral("background-color:#439bff") << true << 0;
    QTest::newRow("0") << 0 << QStringLiteral("background-color:black") << false << 0;
    QTest::newRow("2") << 2 << QStringLiteral("background-color:black") << false << 0;
}

void FingerSelectorTest::followUpMarks()
{
    QFETCH(int, value);
    QFETCH(QString, style);
    QFETCH(bool, checked);
    QFETCH(int, hoverReports);
    selector->changeFingerFollowFlags(QStringLiteral("L3"), value);
    QPushButton *mark = selector->fingers[index("L3")].followUpFlag;
    QCOMPARE(mark->styleSheet(), style);
    QCOMPARE(mark->isChecked(), checked);

    enterMark(mark);
    // Entering twice shows that the report is not sent just once: value 4 must give 2 * 1 = 2
    // reports, the others 0.
    enterMark(mark);
    QCOMPARE(selector->hoverSpy->count(), 2 * hoverReports);
    if (hoverReports)
        QCOMPARE(selector->hoverSpy->first(), (QVariantList{4, QStringLiteral("L3")}));
    // Another finger's mark reports nothing.
    enterMark(selector->fingers[index("R3")].followUpFlag);
    QCOMPARE(selector->hoverSpy->count(), 2 * hoverReports);
}

void FingerSelectorTest::unknownFingersAreIgnored()
{
    for (const QString &name : {QStringLiteral("R1"), QString()}) {
        // Values that would show if a name hit some finger: 0 would paint its mark green and 4
        // would check its flag. R5 is green already, so for it the flag is what tells.
        selector->changeFingerFlags({{name, 0}});
        selector->changeFingerFollowFlags(name, 4);
    }
    for (int i = 0; i < DEZFingerWidgets::fingerCount; ++i) {
        QCOMPARE(contentStyle(*selector, i), i == 0 ? QStringLiteral("background-color:#00ff00")
                                                    : QStringLiteral("background-color:black"));
        QVERIFY(!selector->fingers[i].followUpFlag->isChecked());
    }
}

void FingerSelectorTest::positions()
{
    QSignalSpy &positions = *selector->positionSpy;
    // Checked by code, not clicked, and still reported: the position signal follows the checked
    // state.
    selector->positionButtons[1]->setChecked(true);
    QCOMPARE(positions.count(), 1);
    // takeFirst also empties the spy, so the next count begins at 0.
    QCOMPARE(positions.takeFirst().at(0).toString(), QStringLiteral("B"));
    QCOMPARE(selector->positionGroup->checkedId(), -3);
    QTest::mouseClick(selector->positionButtons[2], Qt::LeftButton);
    QCOMPARE(positions.count(), 1); // C only, not B's release
    QCOMPARE(positions.takeFirst().at(0).toString(), QStringLiteral("C"));
    QCOMPARE(selector->positionGroup->checkedId(), -4);
}

void FingerSelectorTest::fingerChoice()
{
    QSignalSpy &fingers = *selector->fingerSpy;
    QPushButton *r3 = selector->fingers[index("R3")].fingerButton;
    QTest::mouseClick(r3, Qt::LeftButton);
    QTest::mouseClick(r3, Qt::LeftButton); // the chosen finger again
    // Both clicks are reported although the second changes no checked state, so the finger signal
    // follows clicks, unlike the one for positions.
    QCOMPARE(fingers.count(), 2);
    QCOMPARE(fingers.at(0).at(0).toString(), QStringLiteral("R3"));
    QCOMPARE(fingers.at(1).at(0).toString(), QStringLiteral("R3"));
    QVERIFY(r3->isChecked());
    QVERIFY(!selector->fingers[0].fingerButton->isChecked());
}

// As a user does it: the pointer on L3, on position C, then onto a carried-in flag.
void FingerSelectorTest::userPicksFingerPositionAndHovers()
{
    selector->panelWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(selector->panelWidget));
    QTest::mouseClick(selector->fingers[index("L3")].fingerButton, Qt::LeftButton);
    QTest::mouseClick(selector->positionButtons[2], Qt::LeftButton);
    selector->changeFingerFollowFlags(QStringLiteral("R4"), 4);
    QPushButton *mark = selector->fingers[index("R4")].followUpFlag;
    QTest::mouseMove(mark, QPoint(6, 6));
    // Moving the pointer may bring an enter event of its own, depending on the platform, so one is
    // sent for certain and the later check asks for at least one report, not an exact number.
    enterMark(mark);
    QCOMPARE(selector->fingerSpy->count(), 1);
    QCOMPARE(selector->fingerSpy->at(0).at(0).toString(), QStringLiteral("L3"));
    QCOMPARE(selector->positionSpy->count(), 1);
    QCOMPARE(selector->positionSpy->at(0).at(0).toString(), QStringLiteral("C"));
    QVERIFY(!selector->hoverSpy->isEmpty());
    QCOMPARE(selector->hoverSpy->last(), (QVariantList{4, QStringLiteral("R4")}));
}

void FingerSelectorTest::renderSelector()
{
    // R5 starts green and 2 turns it black, so in the picture the one green content mark is R3's.
    selector->changeFingerFlags({{QStringLiteral("R3"), 0}, {QStringLiteral("R5"), 2}});
    selector->changeFingerFollowFlags(QStringLiteral("R3"), 4);
    QTest::mouseClick(selector->fingers[index("R3")].fingerButton, Qt::LeftButton);
    selector->positionButtons[0]->setChecked(true);
    selector->panelWidget->resize(1500, 110);
    selector->panelWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(selector->panelWidget));
    QCOMPARE(contentStyle(*selector, index("R3")), QStringLiteral("background-color:#00ff00"));
    const QImage shot = selector->panelWidget->grab().toImage();
    const QPushButton *mark = selector->fingers[index("R3")].followUpFlag;
    const QPoint centre = mark->mapTo(selector->panelWidget, mark->rect().center());
    // The picture is in device pixels: at a ratio of 2 the point (100, 50) is found at pixel (200,
    // 100).
    const QColor drawn = shot.pixelColor(centre * shot.devicePixelRatio());
    // Pure cyan is red 0, green 255, blue 255; the limits leave some room for how the style draws
    // it while still telling it from black, from #439bff and from #00ff00.
    QVERIFY2(drawn.red() < 100 && drawn.green() > 200 && drawn.blue() > 200, qPrintable(drawn.name())); // cyan
    QVERIFY(shot.save(TestSupport::outputFolder() + QStringLiteral("/capi_finger_selector.png")));
}

QTEST_MAIN(FingerSelectorTest)
#include "tst_fingerselector.moc"
