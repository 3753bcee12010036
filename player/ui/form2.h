#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace mp3 {

// The links window: eleven addresses; a press on one opens it in the desktop's browser, and
// the status line describes the link under the mouse.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent);

    // Every link back to its resting blue.
    void ResetLinkColors();

    QLabel *Label1 = nullptr, *Label4 = nullptr, *Label13 = nullptr;
    QWidget *Picture1 = nullptr, *Picture2 = nullptr;
    std::array<QLabel *, 11> links{};   // the link labels, top to bottom

protected:
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};

} // namespace mp3
