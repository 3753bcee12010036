/*
 * Collects metafile records in a byte buffer and wraps them in file headers on request. The record
 * calls append in call order and return the object, so they chain; file() only reads the buffer
 * and may be called repeatedly. It adds no end record, so eof() has to come last in the chain.
 */
#pragma once

#include <QByteArray>

#include <initializer_list>

namespace kit::test {

// Builds placeable metafiles record by record.
class MetaFile
{
public:
    MetaFile &rec(quint16 fn, std::initializer_list<int> words)
    {
        // Sizes count 16-bit words: two for the size itself, one for fn, then the parameters.
        // eof() thus writes 3.
        put32(quint32(3 + words.size()));
        put16(fn);
        for (int w : words)
            put16(quint16(w));
        return *this;
    }
    // A record whose parameters are raw bytes (padded to whole words).
    MetaFile &recBytes(quint16 fn, const QByteArray &params)
    {
        // Five bytes become six, giving a size of 3 + 3 = 6 words.
        QByteArray p = params;
        if (p.size() % 2)
            p.append('\0');
        put32(quint32(3 + p.size() / 2));
        put16(fn);
        m_recs.append(p);
        return *this;
    }
    MetaFile &eof() { return rec(0x0000, {}); }
    QByteArray file(int left = 0, int top = 0, int right = 100, int bottom = 100, int inch = 96,
                    int objects = 8) const
    {
        QByteArray out;
        auto p16 = [&](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        auto p32 = [&](quint32 v) { p16(int(v & 0xFFFF)); p16(int(v >> 16)); };
        p32(0x9AC6CDD7u);
        p16(0);
        p16(left); p16(top); p16(right); p16(bottom);
        p16(inch);
        p32(0);
        p16(0); // checksum (not checked)
        // The standard header starts here, 9 words long, after the 22-byte placeable one.
        p16(1); p16(9); p16(0x300);
        // Length in words without the placeable header; with just an end record it is 9 + 3 = 12.
        p32(quint32(9 + m_recs.size() / 2));
        p16(objects);
        p32(0);
        p16(0);
        out.append(m_recs);
        return out;
    }

    // Common records.
    MetaFile &brush(quint32 bgr, int style = 0, int hatch = 0)
    {
        // The colour goes low word first: 0x00563412 becomes 0x3412, 0x0056.
        return rec(0x02FC, {style, int(bgr & 0xFFFF), int(bgr >> 16), hatch});
    }
    MetaFile &pen(quint32 bgr, int width, int style = 0)
    {
        // The width is a point in the record; its second coordinate is the 0.
        return rec(0x02FA, {style, width, 0, int(bgr & 0xFFFF), int(bgr >> 16)});
    }
    MetaFile &select(int i) { return rec(0x012D, {i}); }
    MetaFile &nullPen() { return pen(0, 0, 5); }

private:
    void put16(quint16 v) { m_recs.append(char(v & 0xFF)).append(char(v >> 8)); }
    void put32(quint32 v) { put16(quint16(v & 0xFFFF)); put16(quint16(v >> 16)); }
    QByteArray m_recs;
};

} // namespace kit::test
