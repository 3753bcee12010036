#include "scriptbox.h"

#include "core/keywords.h"
#include "core/runtime.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace npc {

ScriptBox::ScriptBox(QWidget *parent)
    : QTextEdit(parent)
{
    // Black on white whatever the desktop's theme: black is the colour of plain script text.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    connect(this, &QTextEdit::textChanged, this, &ScriptBox::onTextChanged);
}

QString ScriptBox::scriptText() const
{
    QString text = document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
    return text;
}

void ScriptBox::setScriptText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    m_busy = true;
    setPlainText(plain);
    m_busy = false;
    colourKeywords();
    // A new text starts a new history: undo must not bring back colours of another text.
    document()->clearUndoRedoStacks();
}

void ScriptBox::onTextChanged()
{
    if (m_busy)
        return;
    // Format changes (an undone colouring, say) report a change too; only a new text counts.
    const QString text = document()->toRawText();
    if (text == m_lastText)
        return;
    colourKeywords();
}

bool ScriptBox::hasColour(qsizetype position, qsizetype length, const QColor &colour) const
{
    const qsizetype end = position + length;
    for (QTextBlock block = document()->findBlock(int(position)); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= position || f.position() >= end)
                continue;
            const QBrush b = f.charFormat().foreground();
            if (b.style() != Qt::SolidPattern || b.color() != colour)
                return false;
        }
    }
    return true;
}

void ScriptBox::colourKeywords()
{
    m_busy = true;
    const QString text = document()->toRawText();
    m_lastText = text;
    QTextCursor cursor(document());
    bool editing = false;
    for (const KeywordHit &hit : findFirstKeywords(text)) {
        const QColor colour = kit::colourFromBgr(hit.colour);
        if (hasColour(hit.position, hit.length, colour))
            continue;   // nothing to change: spares the layout and the undo history
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        cursor.setPosition(int(hit.position));
        cursor.setPosition(int(hit.position + hit.length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(colour);
        cursor.mergeCharFormat(format);
    }
    if (editing)
        cursor.endEditBlock();

    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    setTextColor(Qt::black);
    m_busy = false;
}

} // namespace npc
