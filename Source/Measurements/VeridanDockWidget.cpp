/*
 * Builds a dock with its own title bar and passes the clicks on its two buttons on as signals. The
 * constructor makes the bar, hands it to QDockWidget and connects the buttons to
 * exportMeasurements and closeTable; the work itself is left to the receivers. A close event takes
 * the bar apart, lets the base class act and then emits closing. From then on the button accessors
 * return nullptr, so callers must not keep the pointers.
 */
#include "Measurements/VeridanDockWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const char *const titleButtonStyle =
    "QToolButton:!hover{background:#5097b5;color:white; border-radius:5px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0;color:black; border-radius:5px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:5px;border:1px solid #b3b3b3;}";

QToolButton *createTitleButton(QWidget *parent, const QString &toolTip, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setToolTip(toolTip);
    button->setStyleSheet(QLatin1String(titleButtonStyle));
    button->setFixedSize(35, 35);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(23, 23));
    return button;
}

} // namespace

VeridanDockWidget::VeridanDockWidget(QWidget *parent, bool isMeasurementTable)
    : QDockWidget(parent)
    , isMeasurementTable(isMeasurementTable)
{
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;QDockWidget::close-button, QDockWidget::float-button "
                                 "{ border: 1px solid transparent; background: darkgray; padding: 0px;}"));
    titleBar = new QWidget(this);
    titleBar->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    exportButton = createTitleButton(titleBar, tr("Export As Excel/CSV"),
                                     QStringLiteral(":/Tessal/images/transparent icons/export.png"));
    closeButton = createTitleButton(titleBar, tr("Close"), QStringLiteral(":/Tessal/images/transparent icons/power.png"));
    titleLabel = new QLabel(isMeasurementTable ? QStringLiteral("Measurement Table") : QStringLiteral("Notes"), titleBar);
    titleLabel->setFont(QFont(QStringLiteral("Verdana"), 11));
    // The notes dock has the button too, only hidden, so exportTableButton() is not null there
    // either.
    exportButton->setVisible(isMeasurementTable);

    titleLayout = new QHBoxLayout;
    titleLayout->setContentsMargins(3, 9, 6, 5);
    titleLayout->setSpacing(4);
    titleLayout->addWidget(titleLabel);
    titleLayout->addWidget(exportButton);
    titleLayout->addWidget(closeButton);
    titleBar->setLayout(titleLayout);
    setTitleBarWidget(titleBar);

    connect(exportButton, &QToolButton::clicked, this, &VeridanDockWidget::exportMeasurements);
    connect(closeButton, &QToolButton::clicked, this, &VeridanDockWidget::closeTable);
}

// Each pointer is set to nullptr after its delete, so a second close event finds nothing left to
// free.
void VeridanDockWidget::closeEvent(QCloseEvent *event)
{
    delete exportButton;
    exportButton = nullptr;
    delete closeButton;
    closeButton = nullptr;
    delete titleLabel;
    titleLabel = nullptr;
    delete titleLayout;
    titleLayout = nullptr;
    if (titleBar) {
        // The dock must let go of the bar before it is deleted, or it would keep a pointer to a
        // dead widget.
        setTitleBarWidget(nullptr);
        delete titleBar;
        titleBar = nullptr;
    }
    QDockWidget::closeEvent(event);
    emit closing();
}
