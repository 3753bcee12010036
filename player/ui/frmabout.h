#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace mp3 {

// The about box: a short text and "OK"; dragged by its background.
class frmAbout : public QWidget
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent);

    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QImage m_background;
};

} // namespace mp3
