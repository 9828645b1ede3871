#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QLabel;
class QPushButton;
class VeridanColorDialog;
class VeridanFontDialog;

// Font, text colour and label background of measurement labels: a font panel and a colour
// panel side by side, "Show Background" under them, OK and Cancel. Between runs it keeps
// the last accepted choice, so Cancel returns to it. Keys never end it.
class CustomizeFont : public QDialog
{
    Q_OBJECT

public:
    // The background flag comes from "Font&Color/Background Visibility"; absent, it is
    // true and stored so.
    CustomizeFont(const QFont &font, const QColor &colour);
    // The background flag as given; the settings are not touched.
    CustomizeFont(const QFont &font, const QColor &colour, bool background);
    ~CustomizeFont() override;

    // The check box as it stands now.
    bool getBackgroundVisibility() const;
    // The flag the first constructor starts with, stored as true when absent.
    static bool storedBackgroundVisibility();

    VeridanFontDialog *fontPanel() const { return fontDialog; }
    VeridanColorDialog *colorPanel() const { return colorDialog; }

public slots:
    void okReleased();
    void cancelReleased();
    void initFont(const QFont &font, const QColor &colour);
    // The accepted font and colour; background and the result are the check box's state.
    bool getFont(QFont &font, QColor &colour, bool &background);
    void fontSelected(const QFont &font);
    void colorSelected(const QColor &colour);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void setBackground(bool background);

    VeridanFontDialog *fontDialog = nullptr;
    VeridanColorDialog *colorDialog = nullptr;
    QCheckBox *backgroundBox = nullptr;
    QLabel *backgroundLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QWidget *buttonSpacer = nullptr;
    QWidget *backgroundSpacer = nullptr;
    QFont acceptedFont;
    QColor acceptedColor;
    bool acceptedBackground = true;
};
