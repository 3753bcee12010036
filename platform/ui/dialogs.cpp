/*
 * Shows the kit's modal input and message boxes and keeps the program title they fall back on.
 * Both boxes take their caption through titleOr and prepare their buttons with useDesktopEnterKey
 * before running.
 */
#include "dialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <limits>

namespace kit {

namespace {
QString &titleStore()
{
    // Created on first use and empty until setProgramTitle is called. There is no lock around it.
    static QString title;
    return title;
}
QString titleOr(const QString &title)
{
    return title.isEmpty() ? programTitle() : title;
}
} // namespace

void setProgramTitle(const QString &title)
{
    titleStore() = title;
}

QString programTitle()
{
    return titleStore();
}

QString inputBox(QWidget *parent, const QString &prompt, const QString &title,
                 const QString &defaultText)
{
    QInputDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("kitInputBox"));
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(prompt);
    dlg.setInputMode(QInputDialog::TextInput);
    // The answer is the whole text typed or pasted, not the line edit's first 32,767 characters.
    if (auto *edit = dlg.findChild<QLineEdit *>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    // Must come after the limit is raised, because a line edit cuts text longer than its maximum
    // length.
    dlg.setTextValue(defaultText);
    dlg.adjustSize();   // lays the dialog out, which makes its buttons
    useDesktopEnterKey(&dlg);
    // An empty answer confirmed with OK and a cancel both give a text for which isEmpty() is true,
    // so callers cannot tell them apart that way.
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.textValue();
}

QMessageBox::StandardButton msgBox(QWidget *parent, const QString &text,
                                   QMessageBox::StandardButtons buttons, MsgIcon icon,
                                   const QString &title)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("kitMessageBox"));
    box.setWindowTitle(titleOr(title));
    box.setText(text);
    box.setStandardButtons(buttons);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    // Has to follow setStandardButtons, which creates the buttons this call looks for.
    useDesktopEnterKey(&box);
    const int r = box.exec();
    return static_cast<QMessageBox::StandardButton>(r);
}

void useDesktopEnterKey(QDialog *dialog)
{
    // Only buttons that exist now are reached; one added later keeps its own setting. An
    // auto-default button becomes the default while it has the focus, which is how Enter reaches
    // it.
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        b->setAutoDefault(true);
}

void errorBox(QWidget *parent, const QString &text)
{
    msgBox(parent, text, QMessageBox::Ok, MsgIcon::Critical, QStringLiteral("Error"));
}

} // namespace kit
