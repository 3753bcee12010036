#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace mp3 {

class frmMain;

// The skin browser: five skins to choose from; OK and APPLY put the chosen one on the three
// skinned windows and store it in the settings file.
class frmSkin : public QWidget
{
    Q_OBJECT
public:
    explicit frmSkin(frmMain &main);

    // The shared body of OK and APPLY.
    void ApplyChosenSkin();

    QString IniKey, IniValue;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    std::array<QRadioButton *, 5> Option{};   // Option1 to Option5
    QWidget *Picture1 = nullptr;
    QLineEdit *txtLoad = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    frmMain &m_main;
};

} // namespace mp3
