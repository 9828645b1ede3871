/*
 * Shows the capillary pattern table in a window of its own, with a toolbar above an exchangeable
 * form, and moves texts into and out of that form. The form comes in through addWidget, and its
 * cells are found by object name, so names are the only link between this code and the form's
 * layout. Header texts and stored values reach only the form present at that moment, so addWidget
 * has to come first; the read-only state alone is remembered and applied to later forms. Reading
 * the table back handles two layouts, one with counts per finger and position and one with
 * descriptive rows.
 */
#include "Capillaroscopy/Examination/DEZDocument.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/PatternTableLayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolBar>

using namespace PatternTableLayout;

DEZDocument::DEZDocument(QWidget *parent)
    : QWidget(parent)
    , spacer(new QWidget)
    , layout(new QGridLayout)
    , toolbar(new QToolBar)
    , exportAction(new QAction(tr("Export")))
    , existingSheetAction(new QAction(tr("Export Excel Sheet")))
    , hintLabel(new QLabel(tr("Capillaries data are transferred to this table automatically once the Image is saved [F10]! ")))
{
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(2);
    setLayout(layout);
    // Makes this a separate window even when it has a parent.
    setWindowFlags(Qt::Window);
    setStyleSheet(QStringLiteral("QLineEdit{background-color:#fafafa;color:black;};background-color:#e7e7e7;color:black;"));
    setFixedSize(1250, 740);
    setWindowTitle(tr("Capillaroscopic Pattern Examination Table"));
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));

    toolbar->setContentsMargins(0, 0, 0, 0);
    exportAction->setIconText(tr("Export"));
    exportAction->setToolTip(tr("Export Data into CSV/Excel File"));
    existingSheetAction->setIconText(tr("Export Excel Sheet"));
    existingSheetAction->setToolTip(tr("Export Data into Existing Excel Sheet"));

    // The expanding spacer pushes the hint label to the right end of the toolbar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // addAction does not take ownership, whereas addWidget gives the spacer and label to the
    // toolbar; the destructor deletes accordingly.
    toolbar->addAction(exportAction);
    toolbar->addSeparator();
    toolbar->addAction(existingSheetAction);
    toolbar->addWidget(spacer);
    toolbar->addWidget(hintLabel);
    toolbar->setStyleSheet(QStringLiteral("QToolBar{border-width:2px;border-color:#e7e7e7;border-style: outset;"
                                          "spacing: 0px; }QSeparator{height:10px;background-color:gray;}"));

    connect(exportAction, &QAction::triggered, this, &DEZDocument::exportExcelFile);
    connect(existingSheetAction, &QAction::triggered, this, &DEZDocument::addExcelSheet);
}

DEZDocument::~DEZDocument()
{
    qDebug() << "DEZDocument::~DEZDocument";
    // The toolbar sits in the layout and so is a child; the actions are not. Both go now:
    // a later deletion would outlive the window they point into.
    delete form;
    delete toolbar; // with its spacer and hint label
    delete exportAction;
    delete existingSheetAction;
}

// Takes ownership of newForm and deletes the form before it, so pointers to the old form or its
// cells end here. newForm must not be the form already shown. Null just empties the window.
void DEZDocument::addWidget(QWidget *newForm)
{
    qDebug() << "DEZDocument::addWidget";
    if (form) {
        layout->removeWidget(form);
        delete form;
        form = nullptr;
    }
    if (!newForm)
        return;
    qDebug() << "form size" << newForm->size();
    form = newForm;
    // The toolbar is entered anew with each form; taking it out first keeps it from having two
    // places in the layout.
    layout->removeWidget(toolbar);
    layout->addWidget(toolbar, 0, 0);
    layout->addWidget(form, 1, 0);
    // Brings the remembered state to the line edits of the new form.
    setReadOnly(readOnlyCells);
    form->show();
    update();
}

void DEZDocument::setReadOnly(bool readOnly)
{
    // Kept before the test for a form, so that a call made without one takes effect at the next
    // addWidget.
    readOnlyCells = readOnly;
    if (!form)
        return;
    // Covers the title cells as well. Read-only stops typing only; setText still fills the cells.
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        edit->setReadOnly(readOnly);
}

// Expects name, ID, birth date and examination date in this order; missing entries become empty.
// It also writes the category titles from the settings, so stored titles stay only if
// setSummaryData is called afterwards.
void DEZDocument::setHeaderTexts(const QStringList &header)
{
    patientName = header.value(0);
    patientId = header.value(1);
    birthDate = header.value(2);
    examinationDate = header.value(3);
    // A form without a "Name" label has no header and gets neither labels nor titles.
    if (!form || !form->findChild<QLabel *>(QStringLiteral("Name")))
        return;

    const auto setLabel = [this](const QString &name, const QString &text) {
        if (auto *label = form->findChild<QLabel *>(name))
            label->setText(text);
    };
    setLabel(QStringLiteral("Name"), patientName);
    setLabel(QStringLiteral("DOB"), birthDate);
    setLabel(QStringLiteral("ID"), patientId);

    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    for (int row = 1; row <= categoryCount; ++row) {
        // Rows count from 1 but the settings keys from 0: row 1 takes Category/0.
        const QString title = store->value(QStringLiteral("Capillaroscopy/Category/%1").arg(row - 1)).toString();
        for (const bool leftHand : {false, true}) {
            if (QLineEdit *edit = cell(titleEdit(row, leftHand)))
                edit->setText(title);
        }
    }
}

void DEZDocument::copyCellValue(const QString &name, QWidget *from)
{
    QLineEdit *target = cell(name);
    QLineEdit *source = from ? from->findChild<QLineEdit *>(name) : nullptr;
    // Copies only when both forms have the cell; otherwise the target keeps its text.
    if (target && source)
        target->setText(source->text());
}

// Reads from a second form whose line edits bear the same names as those shown. That form is
// hidden at the end but neither kept nor deleted, so it stays with the caller.
void DEZDocument::setSummaryData(QWidget *stored)
{
    qDebug() << "DEZDocument::setSummaryData";
    if (!stored)
        return;
    for (const bool leftHand : {false, true}) {
        for (int row = 1; row <= categoryCount; ++row)
            copyCellValue(titleEdit(row, leftHand), stored);
    }
    for (const QStringList *fingers : {&rightFingers(), &leftFingers()}) {
        for (const QString &position : positions()) {
            for (const QString &finger : *fingers) {
                for (int row = 1; row <= categoryCount; ++row)
                    copyCellValue(cellName(finger, position, row), stored);
            }
        }
    }
    stored->hide();
}

// Gives one list of texts per table row, each starting with the row's title. No form gives an
// empty list.
QList<QStringList> DEZDocument::getSummaryData() const
{
    qDebug() << "DEZDocument::getSummaryData";
    QList<QStringList> rows;
    if (!form)
        return rows;
    if (hasCountLayout()) {
        // Right hand rows come first, then the left. A missing cell adds an empty text, so the
        // columns keep their places: four fingers with two positions would make 1 + 8 = 9 texts.
        for (const bool leftHand : {false, true}) {
            const QStringList &fingers = leftHand ? leftFingers() : rightFingers();
            for (int row = 1; row <= categoryCount; ++row) {
                QStringList texts{cellText(titleEdit(row, leftHand))};
                for (const QString &finger : fingers) {
                    for (const QString &position : positions())
                        texts << cellText(cellName(finger, position, row));
                }
                rows << texts;
            }
        }
        return rows;
    }
    // Here names start with the row: "density1_Text" is the title, followed by "density1_" and
    // each finger.
    for (const QString &row : descriptiveRows()) {
        QStringList texts{cellText(row + QStringLiteral("_Text"))};
        for (const QString &finger : descriptiveFingers())
            texts << cellText(row + QLatin1Char('_') + finger);
        if (row == QLatin1String("density1")) {
            for (const QString &text : texts)
                qDebug() << text;
        }
        rows << texts;
    }
    return rows;
}

bool DEZDocument::hasCountLayout() const
{
    // The layout is told by a line edit named "Normal"; renaming it would send getSummaryData down
    // the other path.
    return cell(QStringLiteral("Normal")) != nullptr;
}

void DEZDocument::closeEvent(QCloseEvent *event)
{
    qDebug() << "DEZDocument::closeEvent";
    // Sent while the window still exists and is handling the event, so a directly connected slot
    // must not delete it.
    emit windowClosed();
    event->accept();
}

QLineEdit *DEZDocument::cell(const QString &name) const
{
    // A null name would make findChild return the first line edit it meets, so empty names are
    // turned away.
    return form && !name.isEmpty() ? form->findChild<QLineEdit *>(name) : nullptr;
}

QString DEZDocument::cellText(const QString &name) const
{
    const QLineEdit *edit = cell(name);
    // A missing cell and an empty one give the same result; callers that must tell them apart use
    // cell.
    return edit ? edit->text() : QString();
}
