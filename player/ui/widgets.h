#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>

namespace mp3 {

// A rectangle given in twips, in pixels.
QRect twips(int left, int top, int width, int height);
// A font by family and points (the fixed-pitch "Terminal" falls back to any typewriter font).
QFont kitFont(const QString &family, double points, bool bold = false, bool italic = false,
              bool underline = false);

// Sets a widget's back colour (0x00BBGGRR or a system colour) through its palette.
void setBackColour(QWidget *w, uint32_t bgr);
void setForeColour(QWidget *w, uint32_t bgr);

// The desktop's own colours for a widget on a window of another colour.
void useSystemColours(QWidget *w);

// Puts a text the program sets into a box, shown from its start: a box too narrow for it
// would otherwise show its end, where setText leaves the cursor.
void setBoxText(QLineEdit *box, const QString &text);

// A button whose caption is a symbol-font letter ("4" for play): it keeps the caption as its
// text and draws the symbol itself, as the symbol fonts are not on every system.
class GlyphButton : public QPushButton
{
    Q_OBJECT
public:
    enum class Glyph { Previous, Play, Pause, Stop, Next, Open, Repeat };
    GlyphButton(const QString &caption, Glyph glyph, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    Glyph m_glyph;
};

// A label whose caption is a symbol-font letter: keeps the caption, draws the symbol.
class GlyphLabel : public QLabel
{
    Q_OBJECT
public:
    GlyphLabel(const QString &caption, const QString &symbol, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_symbol;
};

// A sub-button that shows a picture of its own while it is pressed.
class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    PictureButton(const QString &caption, const QImage &downPicture, QWidget *parent);
    const QImage &downPicture() const { return m_down; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage m_down;
};

// A folder list: the current folder's parents and subfolders; a double click opens one.
class FolderList : public QListWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent);

    QString path() const { return m_path; }
    void setPath(const QString &path);

Q_SIGNALS:
    void pathChanged(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void refill();
    QString m_path;
};

} // namespace mp3
