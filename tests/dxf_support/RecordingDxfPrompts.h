#pragma once

#include "Compare/Dxf/DxfPrompts.h"

#include <QString>

// Answers the DXF prompts from its fields and remembers what was asked.
class RecordingDxfPrompts : public DxfPrompts
{
public:
    RecordingDxfPrompts() { install(this); }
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
        if (accept)
            *result = doubleAnswer;
        return accept;
    }

    bool getSize(SizeForm form, double *width, double *height) override
    {
        ++sizeCalls;
        askedForm = form;
        askedWidth = *width;
        askedHeight = *height;
        if (accept) {
            *width = widthAnswer;
            *height = heightAnswer;
        }
        return accept;
    }

    bool accept = true;
    double doubleAnswer = 0;
    double widthAnswer = 0;
    double heightAnswer = 0;

    int doubleCalls = 0;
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
