#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace mp3 {

class FolderList;
class frmMain;

// The "Add Dir" window: a drive and a folder chooser; OK adds the folder's MP3 files.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(frmMain &main);

    QComboBox *Drive1 = nullptr;
    FolderList *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    void addFolderFiles();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    frmMain &m_main;
    QLabel *m_caption = nullptr;   // the window's own caption, which moves it
};

} // namespace mp3
