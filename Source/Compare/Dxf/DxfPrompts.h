#pragma once

#include <QCoreApplication>
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The modal questions the DXF items and scene ask the user. The items reach them
// through current(), so tests install a double and run without dialogs.
class DxfPrompts
{
public:
    enum class SizeForm { Rectangle, Ellipse };

    virtual ~DxfPrompts();

    // A number between minimum and maximum; false when the user cancels.
    virtual bool getDouble(QWidget *parent, const QString &title, const QString &label,
                           double value, double minimum, double maximum, int decimals,
                           double *result) = 0;
    // The width-and-height dialog, offering 0.1 to 100 times the given values.
    virtual bool getSize(SizeForm form, double *width, double *height) = 0;
    // A whole number between minimum and maximum; false when the user cancels.
    virtual bool getInt(QWidget *parent, const QString &title, const QString &label, int value,
                        int minimum, int maximum, int *result) = 0;
    // A colour; invalid when the user cancels.
    virtual QColor getColor(const QColor &initial, QWidget *parent, const QString &title) = 0;
    // A font; false when the user cancels.
    virtual bool getFont(const QFont &initial, QWidget *parent, const QString &title,
                         QFont *result) = 0;
    // One line of text; empty when the user cancels.
    virtual QString getText(const QString &initial) = 0;
    // Font, colour and label background together; false when the user cancels.
    virtual bool getFontAndColor(QFont *font, QColor *colour, bool *background) = 0;

    // The installed prompts, or the Qt dialogs when none is installed.
    static DxfPrompts *current();
    // Installs prompts (not owned); nullptr goes back to the Qt dialogs.
    static void install(DxfPrompts *prompts);
};

// The Qt dialogs.
class QtDxfPrompts : public DxfPrompts
{
    Q_DECLARE_TR_FUNCTIONS(QtDxfPrompts)

public:
    bool getDouble(QWidget *parent, const QString &title, const QString &label, double value,
                   double minimum, double maximum, int decimals, double *result) override;
    bool getSize(SizeForm form, double *width, double *height) override;
    bool getInt(QWidget *parent, const QString &title, const QString &label, int value,
                int minimum, int maximum, int *result) override;
    QColor getColor(const QColor &initial, QWidget *parent, const QString &title) override;
    bool getFont(const QFont &initial, QWidget *parent, const QString &title,
                 QFont *result) override;
    QString getText(const QString &initial) override;
    bool getFontAndColor(QFont *font, QColor *colour, bool *background) override;
};
