/*
 * Answers modal dialogs from a polling timer, which keeps firing inside the event loop that a
 * modal dialog runs. The answer queue, the log and the timer live in one shared State; a tick that
 * finds a new visible modal widget logs it and hands it to the front answer. With no answer
 * queued, a dialog is left alone and not logged.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace kit::test {

struct ModalAnswerer::State
{
    std::deque<Answer> answers;
    ModalLog log;
    QTimer timer;
};

QString dialogText(QWidget *w)
{
    if (auto *box = qobject_cast<QMessageBox *>(w))
        return box->text();
    if (auto *in = qobject_cast<QInputDialog *>(w))
        return in->labelText();
    return {};
}

ModalAnswerer::ModalAnswerer()
    : m_state(std::make_shared<State>())
{
    m_state->timer.setInterval(5);
    // The timer belongs to State, so capturing a shared pointer here would form a cycle and State
    // would never be freed.
    std::weak_ptr<State> weak = m_state;
    QObject::connect(&m_state->timer, &QTimer::timeout, [weak] {
        auto s = weak.lock();
        if (!s || s->answers.empty())
            return;
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w->property("kitTestAnswered").toBool())
            return;
        // The mark stops a later tick from spending a second answer on a dialog that is still
        // open. It stays on the widget, so showing the same object again gets no answer.
        w->setProperty("kitTestAnswered", true);
        s->log.titles << w->windowTitle();
        s->log.texts << dialogText(w);
        ++s->log.answered;
        Answer a = std::move(s->answers.front());
        s->answers.pop_front();
        a(w);
    });
    m_state->timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

ModalAnswerer &ModalAnswerer::then(Answer answer)
{
    m_state->answers.push_back(std::move(answer));
    return *this;
}

ModalAnswerer &ModalAnswerer::pressButton(QMessageBox::StandardButton button)
{
    return then([button](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (auto *b = box->button(button)) {
                b->click();
                return;
            }
        }
        // Without the wanted button, the dialog ends with the button's value as its result code.
        if (auto *d = qobject_cast<QDialog *>(w))
            d->done(button);
    });
}

ModalAnswerer &ModalAnswerer::typeText(const QString &text)
{
    return then([text](QWidget *w) {
        if (auto *in = qobject_cast<QInputDialog *>(w)) {
            in->setTextValue(text);
            in->accept();
        } else if (auto *d = qobject_cast<QDialog *>(w)) {
            d->accept();
        }
    });
}

ModalAnswerer &ModalAnswerer::cancel()
{
    return then([](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    });
}

const ModalLog &ModalAnswerer::log() const
{
    return m_state->log;
}

int ModalAnswerer::pending() const
{
    return int(m_state->answers.size());
}

} // namespace kit::test
