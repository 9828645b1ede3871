#pragma once

#include "Gallery/ImageInfoRecord.h"

#include <QTextCursor>
#include <QWidget>

class AutoResizingGroupBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// The pop-up in which the user reads a picture's facts and writes its comment. OK
// hands the comment back through txtFileChanged; the pop-up stores nothing itself.
class ImageCommentsWidget : public QWidget
{
    Q_OBJECT

public:
    ImageCommentsWidget(QWidget *parent, bool showProperties);

    // Fills the facts and the comment and shows the pop-up; returns at once. fileName
    // with a folder takes text as the comment; a bare name (a comment side file) takes
    // what follows "Comments:" in text.
    void exec(const QString &fileName, const QString &text, const ImageInfoRecord &info);

    static ImageInfoRecord getImageInfo(const QImage &picture, const QString &path);
    static QString getImageInfoText(const QImage &picture, const QString &path);

    // "1023 Bytes", "1.00 KB", "1.50 MB".
    static QString sizeText(qint64 bytes);
    static QString formatName(QImage::Format format);

public slots:
    // Emits the comment; the untouched default text is emitted as an empty comment.
    void okReleased();

signals:
    void txtFileChanged(QString fileName, QString text);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString defaultText() const;

    QVBoxLayout *mainLayout;
    QGroupBox *commentsGroup;
    QHBoxLayout *commentsLayout;
    QTextEdit *editor;
    QTextCursor cursor;
    AutoResizingGroupBox *propertiesGroup;
    QVBoxLayout *propertiesLayout;
    QLabel *factsLabel;
    QHBoxLayout *buttonsLayout;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QString fileName;
    bool showProperties;
    bool showsUntouchedDefault = false;
};
