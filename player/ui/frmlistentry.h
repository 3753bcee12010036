#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace mp3 {

// "PlayList Entry": shows one entry's path; "OK" closes it.
class frmListEntry : public QWidget
{
    Q_OBJECT
public:
    explicit frmListEntry(QWidget *parent);

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};

} // namespace mp3
