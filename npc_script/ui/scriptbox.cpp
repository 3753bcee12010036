#include "scriptbox.h"

#include "core/runtime.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace npc {

namespace {

// Breaking lines where words end, the layout spends time that grows with the square of a
// run of characters with no place to break (half a minute for a 1 MB one). A text holding
// a longer run is broken anywhere instead.
constexpr qsizetype LongestUnbrokenRun = 4096;

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Whether a line of the text holds a run of more than LongestUnbrokenRun characters with
// no place where the layout may break it.
bool hasUnbrokenRun(QStringView text)
{
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineEnd(text[i]))
            continue;
        const qsizetype length = i - lineStart;
        if (length > LongestUnbrokenRun) {
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.constData() + lineStart, length);
            qsizetype previous = 0;
            for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
                if (at - previous > LongestUnbrokenRun)
                    return true;
                previous = at;
            }
        }
        lineStart = i + 1;
    }
    return false;
}

} // namespace

ScriptBox::ScriptBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Black on white whatever the desktop's theme: black is the colour of plain script text.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    // Tab stops every half inch, where a rich text box puts them.
    setTabStopDistance(48);
    connect(document(), &QTextDocument::contentsChange, this, &ScriptBox::onContentsChange);
    connect(this, &QPlainTextEdit::textChanged, this, &ScriptBox::onTextChanged);
    // What is typed first is black like everything typed after a colouring: characters of
    // two formats make two undo steps of one run of typing.
    m_busy = true;
    QTextCharFormat black;
    black.setForeground(QColor(Qt::black));
    mergeCurrentCharFormat(black);
    document()->clearUndoRedoStacks();
    m_busy = false;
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
    // Set on the document: the box's own setPlainText would also give every character the
    // current format, a pass over the whole text that the colouring makes needless. The
    // text insertion takes CR LF, LF and a CR alone each as one line break.
    m_busy = true;
    const QTextOption::WrapMode wrap =
        hasUnbrokenRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wrap != wordWrapMode()) {
        document()->setPlainText(QString());   // the old text is not laid out again
        setWordWrapMode(wrap);
    }
    document()->setPlainText(text);
    m_busy = false;
    colourKeywords();
    // A new text starts a new history: undo must not bring back colours of another text.
    document()->clearUndoRedoStacks();
}

void ScriptBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        undoEdit();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redoEdit();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ScriptBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    for (QAction *action : menu->actions()) {
        void (ScriptBox::*step)() = nullptr;
        if (action->objectName() == QLatin1String("edit-undo"))
            step = &ScriptBox::undoEdit;
        else if (action->objectName() == QLatin1String("edit-redo"))
            step = &ScriptBox::redoEdit;
        if (step) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, step);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ScriptBox::undoEdit()
{
    // The document keeps each colouring as a step after the edit that caused it: undo goes
    // back to and through the last change of text.
    m_replaying = true;
    int undone = 0;
    bool changed = false;
    while (!changed && document()->isUndoAvailable()) {
        const quint64 before = m_textChanges;
        document()->undo();
        ++undone;
        changed = m_textChanges != before;
    }
    // Colours with no edit before them are not a step of their own: they stay.
    if (!changed) {
        while (undone-- > 0)
            document()->redo();
    }
    m_replaying = false;
    onTextChanged();
}

void ScriptBox::redoEdit()
{
    // Forward through the next change of text and the colourings that followed it, up to
    // the change after it.
    m_replaying = true;
    bool changed = false;
    while (document()->isRedoAvailable()) {
        const quint64 before = m_textChanges;
        document()->redo();
        if (m_textChanges != before) {
            if (changed) {
                document()->undo();
                break;
            }
            changed = true;
        }
    }
    m_replaying = false;
    onTextChanged();
}

void ScriptBox::onContentsChange(int position, int removed, int added)
{
    if (m_busy)
        return;
    if (m_edits < 0) {
        ++m_textChanges;   // cannot tell a format change from an edit here
        breakAnywhereIfNeeded(document()->toRawText());
        return;
    }
    const int length = document()->characterCount() - 1;   // without the closing paragraph mark
    if (position < 0 || removed < 0 || added < 0 || position > m_lastText.size() ||
        removed > m_lastText.size() - position || position + added > length) {
        m_edits = -1;   // a change we cannot follow: the next colouring starts afresh
        ++m_textChanges;
        breakAnywhereIfNeeded(document()->toRawText());
        return;
    }
    QTextCursor c(document());
    c.setPosition(position);
    c.setPosition(position + added, QTextCursor::KeepAnchor);
    const QString inserted = c.selectedText();
    // Format changes (an undone colouring, say) report a change too; only a new text counts.
    if (removed == added && QStringView(m_lastText).sliced(position, removed) == inserted)
        return;
    m_lastText.replace(position, removed, inserted);
    ++m_textChanges;
    // Only a run through the edit can be new; the layout comes after this signal.
    const qsizetype from = std::max<qsizetype>(0, position - LongestUnbrokenRun - 1);
    const qsizetype to = std::min<qsizetype>(m_lastText.size(), position + added + LongestUnbrokenRun + 1);
    breakAnywhereIfNeeded(QStringView(m_lastText).sliced(from, to - from));
    if (m_edits == 0) {
        m_editFrom = position;
        m_editRemoved = removed;
        m_editAdded = added;
    }
    m_editFrom = std::min<qsizetype>(m_editFrom, position);
    ++m_edits;
}

void ScriptBox::breakAnywhereIfNeeded(QStringView text)
{
    if (wordWrapMode() != QTextOption::WrapAnywhere && hasUnbrokenRun(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void ScriptBox::onTextChanged()
{
    if (m_busy || m_replaying)
        return;
    const int edits = m_edits;
    m_edits = 0;
    if (edits == 0)
        return;
    if (edits < 0 || m_lastText.size() != document()->characterCount() - 1) {
        colourKeywords();
        return;
    }
    m_first = edits == 1 ? updateFirstPositions(m_first, m_lastText, m_editFrom, m_editRemoved, m_editAdded)
                         : updateFirstPositions(m_first, m_lastText, m_editFrom);
    applyColours();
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

void ScriptBox::colourAfresh()
{
    // Ranges first: changing a format merges and splits the fragments being walked.
    const QColor black(Qt::black);
    std::vector<std::pair<int, int>> coloured;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QBrush b = f.charFormat().foreground();
            if (b.style() != Qt::NoBrush && b.color() != black)
                coloured.emplace_back(f.position(), f.position() + f.length());
        }
    }
    if (!coloured.empty()) {
        m_busy = true;
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        QTextCharFormat format;
        format.setForeground(black);
        for (const auto &[from, to] : coloured) {
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
        cursor.endEditBlock();
        m_busy = false;
    }
    colourKeywords();
}

void ScriptBox::colourKeywords()
{
    m_lastText = document()->toRawText();
    m_first = firstKeywordPositions(m_lastText);
    m_edits = 0;
    applyColours();
}

void ScriptBox::applyColours()
{
    m_busy = true;

    // Colouring the keywords one after the other, a later one over an earlier one (Me over
    // the "me" of Name), ends with these pieces; only pieces whose colour differs from the
    // box's are set, so an unchanged first occurrence costs no layout.
    struct Piece
    {
        qsizetype from, to;
        uint32_t colour;
    };
    const std::vector<KeywordHit> hits = hitsAt(m_first);
    std::vector<Piece> pieces;
    for (size_t i = 0; i < hits.size(); ++i) {
        std::vector<Piece> parts{{hits[i].position, hits[i].position + hits[i].length, hits[i].colour}};
        for (size_t j = i + 1; j < hits.size(); ++j) {
            const qsizetype a = hits[j].position, b = a + hits[j].length;
            std::vector<Piece> left;
            for (const Piece &p : parts) {
                if (b <= p.from || a >= p.to) {
                    left.push_back(p);
                    continue;
                }
                if (p.from < a)
                    left.push_back({p.from, a, p.colour});
                if (b < p.to)
                    left.push_back({b, p.to, p.colour});
            }
            parts = std::move(left);
        }
        pieces.insert(pieces.end(), parts.begin(), parts.end());
    }

    QTextCursor cursor(document());
    bool editing = false;
    for (const Piece &p : pieces) {
        const QColor colour = kit::colourFromBgr(p.colour);
        if (hasColour(p.from, p.to - p.from, colour))
            continue;
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        cursor.setPosition(int(p.from));
        cursor.setPosition(int(p.to), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(colour);
        cursor.mergeCharFormat(format);
    }
    if (editing)
        cursor.endEditBlock();

    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    QTextCharFormat black;
    black.setForeground(QColor(Qt::black));
    mergeCurrentCharFormat(black);
    m_busy = false;
}

} // namespace npc
