#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tarrow {

// The map chooser: every file of the maps folder, to load or delete.
class frmLoad : public QDialog
{
    Q_OBJECT

public:
    using Loader = std::function<void(const QString &fileName)>;

    // `drawMap` loads the chosen file (a name inside `mapsDir`) into the editor.
    frmLoad(const QString &mapsDir, Loader drawMap, QWidget *owner);

    QLabel *Label1 = nullptr;
    QListWidget *File1 = nullptr;
    QPushButton *Command1 = nullptr;   // Load
    QPushButton *Command2 = nullptr;   // Delete Map
    QPushButton *Command3 = nullptr;   // Refresh
    QPushButton *Command4 = nullptr;   // Close

    // Reads the folder again.
    void refresh();

private:
    void load();
    void deleteMap();
    QString selectedName() const;

    QString m_mapsDir;
    Loader m_drawMap;
};

} // namespace tarrow
