#pragma once

#include <QTextEdit>

namespace npc {

// The script box: a rich text box that colours the first occurrence of every keyword each
// time its text changes, whoever changed it.
class ScriptBox : public QTextEdit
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

private:
    void onTextChanged();
    bool hasColour(qsizetype position, qsizetype length, const QColor &colour) const;

    bool m_busy = false;   // our own changes (colours, setting the text) are not the user's
    QString m_lastText;
};

} // namespace npc
