#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// The input box and message box of the kit: modal, with the rule that a box given no
// title shows the program's title.
namespace kit {

// The program's title ("Tarrow", "Fennick", ...), set once in main().
void setProgramTitle(const QString &title);
QString programTitle();

// Shows a modal input box; gives back the typed text, or an empty text when cancelled.
QString inputBox(QWidget *parent, const QString &prompt, const QString &title = {},
                 const QString &defaultText = {});

enum class MsgIcon { None, Critical, Exclamation, Question, Information };

// Shows a modal message box and gives back the button pressed.
QMessageBox::StandardButton msgBox(QWidget *parent, const QString &text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   MsgIcon icon = MsgIcon::None, const QString &title = {});

// Enter as on the desktop: the focused button takes it, the default button only when no
// button has the focus. Call once the dialog's buttons exist.
void useDesktopEnterKey(QDialog *dialog);

// Shorthand for the common error report: OK, critical icon, title "Error".
void errorBox(QWidget *parent, const QString &text);

} // namespace kit
