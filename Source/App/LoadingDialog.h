#pragma once

#include <QDialog>

class QProgressBar;

// A frameless progress strip in the middle of the screen while a long job runs.
class LoadingDialog : public QDialog
{
    Q_OBJECT

public:
    LoadingDialog();
    ~LoadingDialog() override;

    // Shows the strip at percent (bar of 0 to 300); 100 hides it with the bar full.
    void setLoading(int percent);

    QProgressBar *progressBar() const { return bar; }

private:
    QProgressBar *bar;
};
