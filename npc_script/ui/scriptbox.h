#pragma once

#include "core/keywords.h"

#include <QPlainTextEdit>

namespace npc {

// The script box: a text box with coloured characters that colours the first occurrence of
// every keyword each time its text changes, whoever changed it. Built on the plain-text
// editor, whose layout stays fast on long scripts; colours are character formats all the same.
class ScriptBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ScriptBox(QWidget *parent = nullptr);

    // The script's text; line breaks are CR LF.
    QString scriptText() const;
    // Replaces the whole text (CR LF, LF or CR start a new line); colours it at once.
    void setScriptText(const QString &text);

    // Colours the first occurrence of each keyword, then puts the caret at the end with
    // black as the colour for what is typed next.
    void colourKeywords();
    // Colours the text as if it had just been set: colours that earlier changes gave are
    // dropped. Cheaper than setting a long text anew.
    void colourAfresh();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Undo and redo by edits: a step that changed colours alone goes with the edit before it.
    void undoEdit();
    void redoEdit();
    void onContentsChange(int position, int removed, int added);
    // Lines break anywhere from now on if the text holds a run too long to break at words.
    void breakAnywhereIfNeeded(QStringView text);
    void onTextChanged();
    void applyColours();
    bool hasColour(qsizetype position, qsizetype length, const QColor &colour) const;

    bool m_busy = false;   // our own changes (colours, setting the text) are not the user's
    bool m_replaying = false;   // undo or redo is going through its steps: colour once at the end
    quint64 m_textChanges = 0;  // changes of text (not of format alone) so far
    // The text as last coloured, kept up to date edit by edit, and its keywords' first
    // occurrences: a keystroke searches again only where one of them can have moved.
    QString m_lastText;
    FirstPositions m_first{};
    // Text edits since the last colouring: how many, where the first began, and the only
    // one's extent when there was one.
    int m_edits = 0;
    qsizetype m_editFrom = 0;
    qsizetype m_editRemoved = 0;
    qsizetype m_editAdded = 0;
};

} // namespace npc
