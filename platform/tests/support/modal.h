#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// Answers modal dialogs in window tests. A modal dialog runs its own event loop, so the
// answer is queued before the action that opens it and given once the dialog is shown.
namespace kit::test {

// What the answered dialogs showed, in order.
struct ModalLog
{
    QStringList titles;
    QStringList texts;   // message text or input prompt
    int answered = 0;
};

class ModalAnswerer
{
public:
    using Answer = std::function<void(QWidget *)>;

    ModalAnswerer();
    ~ModalAnswerer();

    // Queue answers for the next dialogs, one each, in the order they open.
    ModalAnswerer &then(Answer answer);
    ModalAnswerer &pressButton(QMessageBox::StandardButton button);
    ModalAnswerer &typeText(const QString &text);   // input box: type and OK
    ModalAnswerer &cancel();                        // any dialog: reject

    const ModalLog &log() const;
    int pending() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// The text of a message box or the prompt of an input box.
QString dialogText(QWidget *w);

} // namespace kit::test
