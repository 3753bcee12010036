#pragma once

#include <QImage>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace mp3 {

class frmMain;

// The equalizer panel: eleven bars and two buttons for show, docked under the player window.
// It changes no sound and stores nothing; it takes the remembered skin when it loads.
class Equalizer : public QWidget
{
    Q_OBJECT
public:
    explicit Equalizer(frmMain &main);
    ~Equalizer() override;

    // Takes the panel down: the two program-wide flags go to 0.
    void unload();
    void setBackgroundPicture(const QImage &picture);
    const QImage &backgroundPicture() const { return m_background; }
    // Left edge, top and width from the player window's outer rectangle.
    void redock();

    QString IniKey, IniValue;
    // VScroll1 to VScroll11 by their numbers (index 0 is VScroll1).
    std::array<QScrollBar *, 11> VScroll{};
    QLabel *Label4 = nullptr;
    QPushButton *Check1 = nullptr, *Command1 = nullptr;
    QLineEdit *txtLoad = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuSkins2 = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    frmMain &m_main;
    QImage m_background;
    bool m_unloaded = false;
};

} // namespace mp3
