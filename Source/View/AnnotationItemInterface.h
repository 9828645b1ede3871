#pragma once

#include <QString>

// A text annotation, offered "Rename" in its item menu.
class AnnotationItemInterface
{
public:
    virtual ~AnnotationItemInterface() = default;
    virtual void getAnnotationText(QString &text) = 0;
    // Rebuilds the label; an empty text is allowed.
    virtual void setAnnotationText(const QString &text) = 0;
};
