#pragma once

#include <QTextEdit>

// A notes field: Tab moves on instead of inserting a tab character.
class TextEditNotes : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEditNotes(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
