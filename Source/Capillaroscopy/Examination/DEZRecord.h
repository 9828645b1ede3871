#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class DEZRecordView;
class QVBoxLayout;

// The history pop-up: for the finger under the pointer, the pictures of the patient's
// earlier examinations, one row each. It hides when the pointer leaves it.
class DEZRecord : public QWidget
{
    Q_OBJECT

public:
    explicit DEZRecord(QWidget *parent = nullptr);
    ~DEZRecord() override;

    void addPixmap(const QPixmap &picture, int column, int row, const QString &fileName);
    void addTextItem(const QString &text, int row);
    void deleteItems();
    // Sizes the pop-up, keeps it on the primary screen and shows it near (x, y).
    void getHistory(int x, int y, int width, int height);
    DEZRecordView *recordView() const { return view; }

signals:
    void openImageSignal(QString fileName, QString examination);

public slots:
    void imageClicked(const QString &fileName, const QString &examination);

protected:
    void leaveEvent(QEvent *event) override;

private:
    DEZRecordView *view = nullptr;
    QVBoxLayout *layout = nullptr;
    bool hideOnLeave = true;
};
