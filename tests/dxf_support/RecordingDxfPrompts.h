/*
 * Replaces the DXF dialogs during a test, so code that asks for a value gets a prepared answer at
 * once. The constructor installs the object and the destructor removes it, so it must outlive the
 * code that prompts. Each call raises its counter, stores what it was asked, and then either hands
 * over the answer or reports a cancel, depending on one shared flag.
 */
#pragma once

#include "Compare/Dxf/DxfPrompts.h"

#include <QColor>
#include <QFont>
#include <QString>

// Answers the DXF prompts from its fields and remembers what was asked.
class RecordingDxfPrompts : public DxfPrompts
{
public:
    RecordingDxfPrompts() { install(this); }
    // Installs null rather than whatever was there before, so two recorders should not overlap in
    // one test.
    ~RecordingDxfPrompts() override { install(nullptr); }

    bool getDouble(QWidget *, const QString &title, const QString &label, double value,
                   double minimum, double maximum, int decimals, double *result) override
    {
        ++doubleCalls;
        askedTitle = title;
        askedLabel = label;
        askedValue = value;
        askedMinimum = minimum;
        askedMaximum = maximum;
        askedDecimals = decimals;
        // On a cancel the caller's variable stays untouched, so a test can check that the old
        // value survives.
        if (accept)
            *result = doubleAnswer;
        return accept;
    }

    bool getSize(SizeForm form, double *width, double *height) override
    {
        ++sizeCalls;
        askedForm = form;
        // The arguments carry the starting values in and the answers out, so they have to be
        // recorded before they are overwritten.
        askedWidth = *width;
        askedHeight = *height;
        if (accept) {
            *width = widthAnswer;
            *height = heightAnswer;
        }
        return accept;
    }

    bool getInt(QWidget *, const QString &title, const QString &label, int value, int minimum,
                int maximum, int *result) override
    {
        ++intCalls;
        askedTitle = title;
        askedLabel = label;
        askedValue = value;
        askedMinimum = minimum;
        askedMaximum = maximum;
        if (accept)
            *result = intAnswer;
        return accept;
    }

    QColor getColor(const QColor &, QWidget *, const QString &title) override
    {
        ++colorCalls;
        askedTitle = title;
        // An invalid colour stands for cancel, as it does with QColorDialog.
        return accept ? colorAnswer : QColor();
    }

    bool getFont(const QFont &, QWidget *, const QString &title, QFont *result) override
    {
        ++fontCalls;
        askedTitle = title;
        if (accept)
            *result = fontAnswer;
        return accept;
    }

    QString getText(const QString &initial) override
    {
        ++textCalls;
        askedText = initial;
        // There is no separate flag for cancel here: a cancel returns a null string, and an empty
        // textAnswer looks the same to a caller that tests isEmpty().
        return accept ? textAnswer : QString();
    }

    bool getFontAndColor(QFont *font, QColor *colour, bool *background) override
    {
        ++fontAndColorCalls;
        // Only the initial colour is recorded; the initial font and background flag are not.
        askedColor = *colour;
        if (accept) {
            *font = fontAnswer;
            *colour = colorAnswer;
            *background = backgroundAnswer;
        }
        return accept;
    }

    // Applies to every prompt; false makes each of them behave as if cancelled.
    bool accept = true;
    int intAnswer = 10;
    QColor colorAnswer = Qt::green;
    QFont fontAnswer;
    QString textAnswer;
    bool backgroundAnswer = false;
    int intCalls = 0;
    int colorCalls = 0;
    int fontCalls = 0;
    int textCalls = 0;
    int fontAndColorCalls = 0;
    QString askedText;
    QColor askedColor;
    double doubleAnswer = 0;
    double widthAnswer = 0;
    double heightAnswer = 0;

    int doubleCalls = 0;
    // Shared by several prompts, so they describe the latest one that sets them. The size, text
    // and font-and-colour prompts leave them alone, and getInt() does not touch askedDecimals.
    QString askedTitle;
    QString askedLabel;
    double askedValue = 0;
    double askedMinimum = 0;
    double askedMaximum = 0;
    int askedDecimals = 0;

    int sizeCalls = 0;
    SizeForm askedForm = SizeForm::Rectangle;
    double askedWidth = 0;
    double askedHeight = 0;
};
