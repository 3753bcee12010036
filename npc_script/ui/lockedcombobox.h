#pragma once

#include <QComboBox>

namespace npc {

// A combo box that shows its list and text but lets the user change neither; the program
// may still set its text.
class LockedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LockedComboBox(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace npc
