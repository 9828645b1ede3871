/*
 * Checks the rectangle size form by itself and then through the prompt that shows it. The form
 * tests build the dialog directly, look at its fixed layout and send it keys. The prompt tests
 * call getSize(), which blocks until the dialog ends, so the code that reads and answers the
 * dialog is registered beforehand and runs while the call waits. Whether the key worked is kept in
 * a flag shared with the tests.
 */
#include "App/StartUp.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfPrompts.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "ui_rectangleDialog.h"

#include <QDialog>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

bool keyAnswered = false;

// A shortcut reaches only the active window: under load the dialog's activation can come
// after the timer found it, and a key sent before would leave exec() waiting for ever.
// A key that did not answer closes the dialog anyway, and the test fails on keyAnswered.
void answerByKey(QDialog *dialog, Qt::Key key)
{
    keyAnswered = false;
    // The key goes to the OK button even when it is C. That letter is the shortcut of Cancel, and
    // a shortcut works from other widgets in the same window.
    if (QTest::qWaitForWindowActive(dialog))
        QTest::keyClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), key);
    // Accepting or rejecting hides the dialog, so a dialog that is still visible did not take the
    // key.
    keyAnswered = !dialog->isVisible();
    if (!keyAnswered)
        dialog->done(QDialog::Rejected);
}

} // namespace

class RectangleDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { DxfCalibration::reset(); }

    void formLayout();
    void keysAnswer_data();
    void keysAnswer();
    void render();
    void sizePromptTexts_data();
    void sizePromptTexts();
    void sizePromptCancel();

private:
    // The form's widgets become children of the dialog, which deletes them. Connecting to pressed
    // ends the dialog as soon as a button goes down, without waiting for its release.
    struct Form
    {
        QDialog dialog;
        Ui_rectangleDialog ui;
        Form()
        {
            ui.setupUi(&dialog);
            QObject::connect(ui.ok, &QPushButton::pressed, &dialog, &QDialog::accept);
            QObject::connect(ui.cancel, &QPushButton::pressed, &dialog, &QDialog::reject);
        }
    };
};

// Equal minimum and maximum sizes keep the dialog from being resized. The labels and spin box
// limits checked here are the form's own; getSize() replaces some of them.
void RectangleDialogTest::formLayout()
{
    Form form;
    QCOMPARE(form.dialog.objectName(), QStringLiteral("rectangleDialog"));
    QCOMPARE(form.dialog.size(), QSize(470, 156));
    QCOMPARE(form.dialog.minimumSize(), QSize(470, 156));
    QCOMPARE(form.dialog.maximumSize(), QSize(470, 156));
    QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Rectangle Dialog"));
    QCOMPARE(form.ui.groupBox->title(), QStringLiteral("Rectangle"));
    QCOMPARE(form.ui.label->text(),
             QStringLiteral("A rectangle will be drawn. Choose width and height:"));
    QCOMPARE(form.ui.label_3->text(), QStringLiteral("Width (mm/pixels):"));
    QCOMPARE(form.ui.label_2->text(), QStringLiteral("Height (mm/pixels):"));
    QCOMPARE(form.ui.cancel->shortcut(), QKeySequence(QStringLiteral("C")));
    QCOMPARE(form.ui.ok->shortcut(), QKeySequence(QStringLiteral("Return")));
    QCOMPARE(form.ui.cancel->focusPolicy(), Qt::NoFocus);
    for (QDoubleSpinBox *box : {form.ui.width, form.ui.height}) {
        QCOMPARE(box->decimals(), 3);
        QCOMPARE(box->minimum(), 0.001);
        QCOMPARE(box->maximum(), 999999.99);
        QCOMPARE(box->value(), 1.0);
        QCOMPARE(box->maximumHeight(), 22);
    }
    QCOMPARE(form.ui.horizontalLayout_3->indexOf(form.ui.width), 0);
    QCOMPARE(form.ui.horizontalLayout_3->indexOf(form.ui.height), 1);
}

// The first row makes sure that a spin box with the focus does not swallow Return. The results are
// cast to int because finished() carries an int.
void RectangleDialogTest::keysAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("focusInSpinBox");
    QTest::addColumn<int>("result");
    QTest::newRow("Return in the width") << int(Qt::Key_Return) << true << int(QDialog::Accepted);
    QTest::newRow("Return on OK") << int(Qt::Key_Return) << false << int(QDialog::Accepted);
    QTest::newRow("C") << int(Qt::Key_C) << false << int(QDialog::Rejected);
}

void RectangleDialogTest::keysAnswer()
{
    QFETCH(int, key);
    QFETCH(bool, focusInSpinBox);
    QFETCH(int, result);
    Form form;
    QSignalSpy finished(&form.dialog, &QDialog::finished);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    form.dialog.activateWindow();
    QWidget *target = focusInSpinBox ? static_cast<QWidget *>(form.ui.width) : form.ui.ok;
    target->setFocus();
    // A widget has the focus only in the active window, so this waits for the activation as well.
    // A key sent earlier could miss the dialog.
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), result);
}

void RectangleDialogTest::render()
{
    Form form;
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    QVERIFY(form.dialog.grab().save(TestSupport::outputFolder()
                                    + QStringLiteral("/rectangle_dialog.png")));
}

void RectangleDialogTest::sizePromptTexts_data()
{
    QTest::addColumn<bool>("ellipse");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::newRow("rectangle") << false << "Rectangle"
                               << "A rectangle will be drawn. Choose width and height:";
    QTest::newRow("ellipse") << true << "Ellipse"
                             << "An ellipse will be drawn. Choose width and height:";
}

// The limits come from the width passed in: a tenth and a hundred times 20 give 2 and 2000. The
// labels name the calibration unit instead of the form's mm/pixels. The handler sets just the
// width, so 7.5 comes back while the height stays at 4.
void RectangleDialogTest::sizePromptTexts()
{
    QFETCH(bool, ellipse);
    QFETCH(QString, title);
    QFETCH(QString, description);
    DxfCalibration::unitText = QStringLiteral("µm");
    QtDxfPrompts prompts;
    QString seenTitle, seenDescription, seenWidthLabel, seenHeightLabel;
    double minimum = 0, maximum = 0;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        seenTitle = dialog->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
        seenDescription = dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
        seenWidthLabel = dialog->findChild<QLabel *>(QStringLiteral("label_3"))->text();
        seenHeightLabel = dialog->findChild<QLabel *>(QStringLiteral("label_2"))->text();
        auto *width = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("width"));
        minimum = width->minimum();
        maximum = width->maximum();
        width->setValue(7.5);
        answerByKey(dialog, Qt::Key_Return);
    });
    double width = 20;
    double height = 4;
    QVERIFY(prompts.getSize(ellipse ? DxfPrompts::SizeForm::Ellipse : DxfPrompts::SizeForm::Rectangle,
                            &width, &height));
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenDescription, description);
    QCOMPARE(seenWidthLabel, QStringLiteral("Width (µm):"));
    QCOMPARE(seenHeightLabel, QStringLiteral("Height (µm):"));
    QCOMPARE(minimum, 2.0);
    QCOMPARE(maximum, 2000.0);
    QVERIFY(keyAnswered);
    QCOMPARE(width, 7.5);
    QCOMPARE(height, 4.0);
}

// A cancelled prompt returns false and leaves both values as the caller passed them. The flag
// shows that the key did it, not the fallback that closes the dialog.
void RectangleDialogTest::sizePromptCancel()
{
    QtDxfPrompts prompts;
    TestSupport::onModal<QDialog>([](QDialog *dialog) { answerByKey(dialog, Qt::Key_C); });
    double width = 20;
    double height = 4;
    QVERIFY(!prompts.getSize(DxfPrompts::SizeForm::Rectangle, &width, &height));
    QVERIFY(keyAnswered);
    QCOMPARE(width, 20.0);
    QCOMPARE(height, 4.0);
}

QTEST_MAIN(RectangleDialogTest)
#include "tst_rectangledialog.moc"
