// The arrow annotation with and without text, and its text dialog, answered by the test
// as a user would.
#include "FiniteGeometry.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/AnnotationTextDialog.h"
#include "Measurements/Items/ItemSceneServices.h"
#include "Measurements/Items/VeridanLineAnnotation.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Types text into the next annotation dialog and presses OK, or Cancel when text is null.
void answerDialog(const QString &text, QString *seenTitle = nullptr)
{
    // Set up before the call that opens the dialog, because a modal dialog holds that call until
    // it closes. The title is written through seenTitle when the handler runs, so the caller's
    // string must still be alive then.
    TestSupport::onModal<QDialog>([text, seenTitle](QDialog *dialog) {
        if (seenTitle)
            *seenTitle = dialog->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        // Null and empty mean different things here: QString() presses Cancel, while
        // QStringLiteral("") is not null and presses OK on an empty field.
        if (text.isNull()) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
            return;
        }
        // keyClicks inserts at the cursor, so text already in the field would end up mixed with
        // the typed text.
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    });
}

// Compares the free end, p2, since p1 is the arrow tip. The tolerance of 0.01 fits expected
// coordinates written to two decimals.
bool strokeEndsNear(const QLineF &stroke, QPointF end)
{
    return QLineF(stroke.p2(), end).length() < 0.01;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for its
// namesake, and init and cleanup run around each row, so no row sees another's items.
class ItemsAnnotationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arrowHead();
    void headNeedsALength_data();
    void headNeedsALength();
    void releasedAtItsPress();
    void enteredTextShownLiterally_data();
    void enteredTextShownLiterally();
    void cancelLeavesAnEmptyLabel();
    void arrowToolAsksNothing();
    void pressModes_data();
    void pressModes();
    void drags();
    void sceneClearedWhileTheDialogRuns();
    void undoRedo();
    void renameThroughTheServices();

private:
    // With withText true the release opens the text dialog, so answerDialog must be called first
    // or the test waits in the dialog.
    VeridanLineAnnotation *draw(QPointF from, QPointF to, bool withText);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsAnnotationsTest::initTestCase()
{
    installFontSubstitutions();
}

void ItemsAnnotationsTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
}

void ItemsAnnotationsTest::cleanup()
{
    // items() also returns child items such as the label, and the cast skips them. A failed
    // QVERIFY returns from cleanup at once; the next init then replaces the scene that was left
    // behind.
    for (QGraphicsItem *item : scene->items()) {
        if (auto *annotation = dynamic_cast<VeridanLineAnnotation *>(item))
            QVERIFY(FiniteGeometry::isFinite(annotation->childLines(), annotation->labelItem(), annotation));
    }
    scene.reset();
}

// The scene's order: press, a move, release (which asks for the text).
VeridanLineAnnotation *ItemsAnnotationsTest::draw(QPointF from, QPointF to, bool withText)
{
    // The blue brush colours the label: later tests look for #0000ff in its HTML and for the same
    // value from annotationColor().
    auto *item = new VeridanLineAnnotation(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                           QBrush(QColor(0, 0, 255)), withText, scene.get());
    item->initiateRendering(from);
    item->renderScene(to);
    item->finishRendering(to);
    return item;
}

void ItemsAnnotationsTest::arrowHead()
{
    answerDialog(QStringLiteral("x"));
    VeridanLineAnnotation *item = draw(QPointF(0, 0), QPointF(100, 0), true);
    // The head sits at the press point, not at the release. Its strokes are 35 long and open 15
    // degrees to each side of the line: 35 * cos 15 = 33.81 and 35 * sin 15 = 9.06. With y growing
    // downwards, the first stroke, at -9.06, lies above the line.
    QCOMPARE(item->arrowLine(), QLineF(0, 0, 100, 0));
    QVERIFY(item->areHeadStrokesVisible());
    QCOMPARE(item->firstHeadStroke().p1(), QPointF(0, 0));
    QVERIFY(strokeEndsNear(item->firstHeadStroke(), QPointF(33.81, -9.06)));
    QVERIFY(strokeEndsNear(item->secondHeadStroke(), QPointF(33.81, 9.06)));
    QVERIFY(std::abs(item->firstHeadStroke().length() - 35) < 1e-4);
}

void ItemsAnnotationsTest::headNeedsALength_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("head");
    // A length of exactly 15 still gives no head. At 15.1 the head appears at its full 35, longer
    // than the arrow itself, so the strokes do not shrink with the line.
    QTest::newRow("15") << 15.0 << false;
    QTest::newRow("15.1") << 15.1 << true;
}

void ItemsAnnotationsTest::headNeedsALength()
{
    QFETCH(double, length);
    QFETCH(bool, head);

    // A straight vertical line makes the arrow's length equal to the difference in y.
    VeridanLineAnnotation *item = draw(QPointF(200, 200), QPointF(200, 200 + length), false);
    QCOMPARE(item->areHeadStrokesVisible(), head);
    if (head) {
        QVERIFY(std::abs(item->firstHeadStroke().length() - 35) < 1e-4);
        QVERIFY(std::abs(item->secondHeadStroke().length() - 35) < 1e-4);
    }
}

void ItemsAnnotationsTest::releasedAtItsPress()
{
    answerDialog(QStringLiteral("here"));
    auto *item = new VeridanLineAnnotation(QPen(Qt::red, 2), QFont(), QBrush(Qt::blue), true, scene.get());
    // A click without a move: renderScene is skipped, so finishRendering has to place the arrow
    // and the label by itself. The text is still asked for, and the zero length leaves the head
    // hidden.
    item->initiateRendering(QPointF(300, 300));
    item->finishRendering(QPointF(300, 300));
    QCOMPARE(item->arrowLine().length(), 0.0);
    QVERIFY(!item->areHeadStrokesVisible());
    QCOMPARE(item->labelItem()->pos(), QPointF(300, 300));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("here"));
}

void ItemsAnnotationsTest::enteredTextShownLiterally_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row expects the text back unchanged. Taken as HTML, "&amp;" would show as "&" and the
    // image tag would become an embedded image instead of characters.
    QTest::newRow("markup characters") << "a<b & c" << "a<b & c";
    QTest::newRow("an entity") << "&amp;" << "&amp;";
    QTest::newRow("an image tag") << "<img src=a>" << "<img src=a>";
}

void ItemsAnnotationsTest::enteredTextShownLiterally()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    QString title;
    answerDialog(typed, &title);
    VeridanLineAnnotation *item = draw(QPointF(200, 900), QPointF(400, 850), true);
    QCOMPARE(title, QStringLiteral("Annotation"));
    QCOMPARE(item->labelItem()->toPlainText(), shown);
    // toHtml() writes a literal "<" as "&lt;", so "<img" could appear here only if the typed tag
    // had become a real image.
    QVERIFY(!item->labelItem()->toHtml().contains(QStringLiteral("<img")));
    QVERIFY(item->labelItem()->toHtml().contains(QStringLiteral("#0000ff")));
    QString text;
    // The stored text is what was typed, without the escaping the label needs.
    item->getAnnotationText(text);
    QCOMPARE(text, typed);
    QCOMPARE(item->labelItem()->pos(), QPointF(400, 850));
}

void ItemsAnnotationsTest::cancelLeavesAnEmptyLabel()
{
    // The null string presses Cancel. The arrow stays in the scene without a visible label, is
    // named "Untitled" and gives no data rows.
    answerDialog(QString());
    VeridanLineAnnotation *item = draw(QPointF(200, 900), QPointF(400, 850), true);
    QCOMPARE(item->labelItem()->toPlainText(), QString());
    QCOMPARE(item->getName(), QStringLiteral("Untitled"));
    QVERIFY(item->getData().isEmpty());
    QVERIFY(!item->isLabelVisible());
    QCOMPARE(item->toolId(), int(VeridanMeasurementsSegment::LINETEXT_ACTION));
    QCOMPARE(item->annotationColor(), QColor(0, 0, 255));
}

void ItemsAnnotationsTest::arrowToolAsksNothing()
{
    VeridanLineAnnotation *item = draw(QPointF(200, 900), QPointF(400, 850), false);
    // No answer is prepared here, so a dialog opened by draw would hold the test before this line.
    // The tool id is the same as for an arrow with text.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!item->labelItem()->isVisible());
    QVERIFY(item->areHeadStrokesVisible());
    QCOMPARE(item->toolId(), int(VeridanMeasurementsSegment::LINETEXT_ACTION));
}

void ItemsAnnotationsTest::pressModes_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");

    // The modes are 2 for the start, 3 for the end and 4 for the whole arrow. In the first row the
    // press is 5 from both ends and the end wins; in the second it is 10 and 12 off the start and
    // still takes it.
    QTest::newRow("near both ends: the end") << QPointF(110, 100) << QPointF(105, 100) << 3;
    QTest::newRow("near the start") << QPointF(300, 100) << QPointF(90, 112) << 2;
    QTest::newRow("the middle") << QPointF(300, 100) << QPointF(200, 100) << 4;
}

void ItemsAnnotationsTest::pressModes()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, press);
    QFETCH(int, mode);

    VeridanLineAnnotation *item = draw(QPointF(100, 100), to, false);
    item->mousePress(press);
    QCOMPARE(item->currentDragMode(), mode);
}

void ItemsAnnotationsTest::drags()
{
    answerDialog(QStringLiteral("note"));
    VeridanLineAnnotation *item = draw(QPointF(100, 100), QPointF(300, 200), true);
    item->mousePress(QPointF(300, 200) + QPointF(-5, -5)); // the end, above the label
    QCOMPARE(item->currentDragMode(), int(VeridanLineAnnotation::EndDrag));
    // The grabbed end jumps to the pointer rather than keeping the 5 by 5 offset of the press. The
    // label stays where the release put it.
    item->mouseMove(QPointF(350, 250));
    QCOMPARE(item->arrowLine(), QLineF(100, 100, 350, 250));
    QCOMPARE(item->labelItem()->pos(), QPointF(300, 200));

    item->mousePress(QPointF(100, 100));
    item->mouseMove(QPointF(120, 90));
    QCOMPARE(item->arrowLine(), QLineF(120, 90, 350, 250));
    QCOMPARE(item->firstHeadStroke().p1(), QPointF(120, 90));

    // The middle of the arrow as it now runs, from (120, 90) to (350, 250), away from both ends.
    item->mousePress(QPointF(235, 170));
    QCOMPARE(item->currentDragMode(), int(VeridanLineAnnotation::WholeDrag));
    item->mouseMove(QPointF(245, 170));
    // The steps add up: (10, 0) and then (10.3, 10) give (20.3, 10). A whole drag moves the item's
    // pos(), whereas an end drag changes the line inside it.
    item->mouseMove(QPointF(255.3, 180));
    QVERIFY(QLineF(item->pos(), QPointF(20.3, 10)).length() < 1e-5);

    // The press needs scene coordinates, which include the whole drag above. The label's pos() is
    // relative to the item, so after moving 40 down it reads (300, 240) without the 20.3 and 10.
    const QPointF onLabel = item->labelItem()->sceneBoundingRect().center();
    item->mousePress(onLabel);
    QCOMPARE(item->currentDragMode(), int(VeridanLineAnnotation::LabelDrag));
    item->mouseMove(onLabel + QPointF(0, 40));
    QCOMPARE(item->labelItem()->pos(), QPointF(300, 240));
}

void ItemsAnnotationsTest::sceneClearedWhileTheDialogRuns()
{
    // A live frame or a "Clear" can empty the scene while the user still types.
    TestSupport::onModal<QDialog>([this](QDialog *dialog) {
        // clear() deletes the annotation while its finishRendering is still waiting for the
        // dialog, so that method must not touch its own members once the dialog returns. Accepting
        // instead of cancelling takes it down the path that would set the text.
        scene->clear();
        dialog->accept();
    });
    auto *item = new VeridanLineAnnotation(QPen(Qt::red, 2), QFont(), QBrush(Qt::blue), true, scene.get());
    item->initiateRendering(QPointF(10, 10));
    item->renderScene(QPointF(100, 100));
    item->finishRendering(QPointF(100, 100));
    // item points to a deleted object by now, so the check goes through the scene, which must not
    // have gained anything back.
    QVERIFY(scene->items().isEmpty());
}

void ItemsAnnotationsTest::undoRedo()
{
    VeridanLineAnnotation *item = draw(QPointF(100, 100), QPointF(300, 200), false);
    // Undo hides the item and marks it undone without deleting it, which is why the same pointer
    // can be redone.
    item->undo();
    QVERIFY(!item->isVisible());
    QVERIFY(item->isUndone());
    item->redo();
    QVERIFY(item->isVisible());
    QVERIFY(!item->isUndone());
}

// The scene base's "Rename" goes through the family's services with the same dialog.
void ItemsAnnotationsTest::renameThroughTheServices()
{
    answerDialog(QStringLiteral("first"));
    VeridanLineAnnotation *item = draw(QPointF(100, 100), QPointF(300, 200), true);
    ItemSceneServices services;
    QString text;
    item->getAnnotationText(text);

    // Cancel returns false and must leave text alone; it holds "first" beforehand so that a change
    // would show.
    answerDialog(QString());
    QVERIFY(!services.askAnnotationText(text));
    QCOMPARE(text, QStringLiteral("first"));

    // A pasted newline is a line break in the label; the text keeps it as typed.
    item->setAnnotationText(QStringLiteral("x\ny"));
    QVERIFY(item->labelItem()->toHtml().contains(QStringLiteral("<br />y")));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("x\ny"));
    item->getAnnotationText(text);
    QCOMPARE(text, QStringLiteral("x\ny"));

    // OK on an empty field counts as an answer: the call returns true and text becomes empty. Set
    // on the item, the empty text leaves the label visible, unlike a cancel while drawing.
    answerDialog(QStringLiteral(""));
    QVERIFY(services.askAnnotationText(text));
    QCOMPARE(text, QString());
    item->setAnnotationText(text);
    QCOMPARE(item->labelItem()->toPlainText(), QString());
    QVERIFY(item->labelItem()->isVisible());
}

// Supplies a main with the QApplication that dialogs and text items need. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ItemsAnnotationsTest)
#include "tst_itemsannotations.moc"
