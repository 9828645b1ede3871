/*
 * Declares a dialog whose confirmed font and colour are held apart from its two live panels, so
 * that unconfirmed choices stay out of the result.
 */
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QPushButton;
class VeridanColorDialog;
class VeridanFontDialog;

// A font and a colour side by side with OK and Cancel, without the background choice.
class VeridanFontColorDialog : public QDialog
{
    Q_OBJECT

public:
    VeridanFontColorDialog(const QFont &font, const QColor &colour);
    ~VeridanFontColorDialog() override;

    // Gives access to the live panel, whose selection can differ from what getFont returns until
    // OK.
    VeridanFontDialog *fontPanel() const { return fontDialog; }
    VeridanColorDialog *colorPanel() const { return colorDialog; }

public slots:
    void okReleased();
    void cancelReleased();
    void initFont(const QFont &font, const QColor &colour);
    void getFont(QFont &font, QColor &colour);
    void fontSelected(const QFont &font);
    void colorSelected(const QColor &colour);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    VeridanFontDialog *fontDialog = nullptr;
    VeridanColorDialog *colorDialog = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QWidget *buttonSpacer = nullptr;
    // The pair given at the start or by initFont, replaced on OK; getFont reads it after the
    // dialog has ended.
    QFont acceptedFont;
    QColor acceptedColor;
};
