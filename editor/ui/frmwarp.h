#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace tarrow {

class frmMain;

// The warp editor: asks for the destination of one warp cell, or edits the selected warp
// line. Made afresh for every opening; `Editing` outlives it.
class frmWarp : public QDialog
{
    Q_OBJECT

public:
    // -1: opened to edit the selected warp line; 0: to make a new warp.
    static inline int16_t Editing = 0;

    explicit frmWarp(frmMain *owner);

    QLineEdit *txtX = nullptr, *txtY = nullptr;
    QLineEdit *txtMap = nullptr, *txtDX = nullptr, *txtDY = nullptr;
    QPushButton *Command1 = nullptr;   // "Ok"
    QPushButton *Command2 = nullptr;   // "Cancel"

private:
    void ok();
    void cancel();

    frmMain *m_owner;
};

} // namespace tarrow
