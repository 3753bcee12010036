#pragma once

#include "formdialog.h"

#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quillon {

// The about box: the program's title scrolling over a red ramp, and a picture.
class frmAbout : public FormDialog
{
    Q_OBJECT
public:
    static const QString FullTitle;

    explicit frmAbout(QWidget *owner);

    QLineEdit *txtScroll = nullptr;
    QLabel *img1 = nullptr;
    QPushButton *cmdBack = nullptr;
    QTimer *timScroll = nullptr;

    // The part of the title still to be scrolled.
    QString Banner;

    // One tick of the scrolling timer.
    void timScrollTimer();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void formLoad();
    QImage m_drawn; // what the form keeps drawn on itself
};

// The about box's picture: a few floor tiles with a quill, drawn here.
QImage aboutPicture();

} // namespace quillon
