#pragma once

// Helpers shared by the window tests of the tile paint program.

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace quillon::test {

// Sends one mouse event straight to a widget, with the buttons and keys given.
inline void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                  QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, mods);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget *w, Qt::MouseButton b, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonPress, b, b, at, mods);
}
inline void release(QWidget *w, Qt::MouseButton b, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonRelease, b, Qt::NoButton, at, mods);
}
inline void move(QWidget *w, QPoint at, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    mouse(w, QEvent::MouseMove, Qt::NoButton, held, at, mods);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

// A picture with a distinct colour in every pixel, so a shifted or cut copy shows.
inline QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF));
    return img;
}

inline QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// A placeable metafile of 20 by 10 pixels with a red box over its left half.
inline QByteArray smallMetafile()
{
    QByteArray out;
    auto p16 = [&](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto p32 = [&](quint32 v) { p16(int(v & 0xFFFF)); p16(int(v >> 16)); };
    p32(0x9AC6CDD7u); p16(0); p16(0); p16(0); p16(20); p16(10); p16(96); p32(0); p16(0);
    p16(1); p16(9); p16(0x300); p32(0); p16(2); p32(0); p16(0);
    p32(8); p16(0x02FA); p16(5); p16(0); p16(0); p16(0); p16(0); // null pen
    p32(4); p16(0x012D); p16(0);
    p32(7); p16(0x02FC); p16(0); p16(0x00FF); p16(0); p16(0);   // red brush
    p32(4); p16(0x012D); p16(1);
    p32(7); p16(0x041B); p16(10); p16(10); p16(0); p16(0);
    p32(3); p16(0);
    return out;
}

} // namespace quillon::test
