/*
 * Draws a placeable Windows metafile into an image at 96 pixels per inch. WmfPlayer::play checks
 * the headers, then walks the records twice with recordAt: first to check sizes and add up the
 * drawing work, then to play them. For the second walk it wraps the parameters of a record in
 * Params and hands them to Player::record. State records change the DcState and the object table
 * that Player keeps, and drawing records read that state, so records must be played in file order.
 * Coordinates stay in window units until map turns them into pixels.
 */
#include "wmf.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>
#include <variant>
#include <vector>

namespace kit {

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
// The placeable header comes before the ordinary one, so the first record starts at byte 22 + 18 =
// 40.
constexpr int PlaceableBytes = 22;
constexpr int HeaderBytes = 18;

// Record functions played here.
enum : quint16 {
    RecEof = 0x0000,
    RecSaveDc = 0x001E,
    RecSetBkColor = 0x0201,
    RecSetBkMode = 0x0102,
    RecSetPolyFillMode = 0x0106,
    RecRestoreDc = 0x0127,
    RecSelectObject = 0x012D,
    RecSetTextAlign = 0x012E,
    RecDeleteObject = 0x01F0,
    RecSetTextColor = 0x0209,
    RecSetWindowOrg = 0x020B,
    RecSetWindowExt = 0x020C,
    RecLineTo = 0x0213,
    RecMoveTo = 0x0214,
    RecCreatePen = 0x02FA,
    RecCreateFont = 0x02FB,
    RecCreateBrush = 0x02FC,
    RecPolygon = 0x0324,
    RecPolyline = 0x0325,
    RecEllipse = 0x0418,
    RecRectangle = 0x041B,
    RecSetPixel = 0x041F,
    RecTextOut = 0x0521,
    RecPolyPolygon = 0x0538,
    RecRoundRect = 0x061C,
    RecArc = 0x0817,
    RecPie = 0x081A,
    RecChord = 0x0830,
    RecExtTextOut = 0x0A32,
    RecDibBitBlt = 0x0940,
    RecDibStretchBlt = 0x0B41,
    RecStretchDib = 0x0F43,
    // Records that only take a slot in the object table.
    RecCreatePalette = 0x00F7,
    RecCreatePatternBrush = 0x01F9,
    RecDibCreatePatternBrush = 0x0142,
    RecCreateRegion = 0x06FF,
};

// The parameters of one record, read by 16-bit word index. A read past the end marks the
// record as damaged instead of reading outside the data.
class Params
{
public:
    // The words are those after the record's head, so index 0 is the first parameter. The data is
    // not copied and must outlive this object.
    Params(const uchar *p, qsizetype words) : m_p(p), m_words(words) {}
    qsizetype words() const { return m_words; }
    bool bad() const { return m_bad; }
    // The damage mark is never cleared, so a caller may read several values and check bad() once
    // before it uses them. A refused read gives 0.
    quint16 u16(qsizetype i)
    {
        if (i < 0 || i >= m_words) {
            m_bad = true;
            return 0;
        }
        return qFromLittleEndian<quint16>(m_p + 2 * i);
    }
    qint16 i16(qsizetype i) { return static_cast<qint16>(u16(i)); }
    // The low word comes first. Both words go through u16, so a value half past the end also marks
    // the record.
    quint32 u32(qsizetype i) { return quint32(u16(i)) | (quint32(u16(i + 1)) << 16); }
    // Bytes starting at word i; nothing (and damaged) when they do not fit.
    const uchar *bytes(qsizetype i, qsizetype count)
    {
        // The index is in words but the count in bytes, hence the doubling. Testing i against
        // m_words first keeps the difference from going negative.
        if (i < 0 || count < 0 || i > m_words || count > 2 * (m_words - i)) {
            m_bad = true;
            return nullptr;
        }
        return m_p + 2 * i;
    }

private:
    const uchar *m_p;
    qsizetype m_words;
    bool m_bad = false;
};

// Red is in the lowest byte: 0x000000FF gives pure red. The top byte is ignored.
QColor colourRef(quint32 c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The width is in window units and is scaled only when pen() builds the Qt pen.
struct PenObj { int style = 0; int width = 0; QColor colour = Qt::black; };
// Style 1 paints nothing and style 2 uses the hatch; brush() treats the others as solid.
struct BrushObj { int style = 0; QColor colour = Qt::white; int hatch = 0; };
// The height is in window units and its sign matters (see font()). The escapement is in tenths of
// a degree.
struct FontObj {
    int height = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    QString face;
};
// Stands for objects that are not drawn with. It must still fill a slot, or the objects created
// after it would get the wrong indexes; selecting it changes nothing.
struct OtherObj {};
using GdiObject = std::variant<std::monostate, PenObj, BrushObj, FontObj, OtherObj>;

// Everything that a save record keeps and a restore record brings back. The pen, brush and font
// are copies, so deleting an object from the table leaves the selected one in use. Points are in
// window units.
struct DcState
{
    PenObj pen;
    BrushObj brush;
    FontObj font;
    QColor textColour = Qt::black;
    QColor bkColour = Qt::white;
    bool bkOpaque = true;
    int textAlign = 0;
    bool winding = false;
    QPointF orgWin{0, 0};
    QPointF extWin{1, 1};
    QPointF pos{0, 0};
};

// Holds a painter open on the caller's image for its whole life, so it has to be destroyed before
// that image goes away.
class Player
{
public:
    Player(QImage &img, QRect bounds)
        : m_img(img), m_p(&img)
    {
        // The window starts as the picture's own frame, so a file that sets no window still fills
        // the image.
        m_st.orgWin = bounds.topLeft();
        m_st.extWin = QPointF(bounds.width(), bounds.height());
        m_p.setRenderHint(QPainter::Antialiasing, false);
    }

    // Call this before the first record: without slots, addObject drops every object and selecting
    // finds none.
    void resizeObjects(int n) { m_objects.assign(size_t(n), std::monostate{}); }

    // Plays one record; false when the record is damaged.
    bool record(quint16 fn, Params &a);

private:
    // Pixels per window unit. The sign is kept, so a negative extent mirrors the axis.
    double sx() const { return m_img.width() / (m_st.extWin.x() == 0 ? 1.0 : m_st.extWin.x()); }
    double sy() const { return m_img.height() / (m_st.extWin.y() == 0 ? 1.0 : m_st.extWin.y()); }
    QPointF map(double x, double y) const
    {
        // With an origin of 100, an extent of 1000 and an image 200 pixels wide, x = 600 gives
        // (600 - 100) * 0.2 = 100.
        return QPointF((x - m_st.orgWin.x()) * sx(), (y - m_st.orgWin.y()) * sy());
    }
    QRectF mapRect(double l, double t, double r, double b) const
    {
        // Mirrored axes or swapped corners would give a negative width or height; normalized()
        // puts the corners in order.
        return QRectF(map(l, t), map(r, b)).normalized();
    }
    void addObject(GdiObject o)
    {
        // An object takes the lowest free slot; a full table drops it, as the system would.
        for (auto &slot : m_objects) {
            if (std::holds_alternative<std::monostate>(slot)) {
                slot = std::move(o);
                return;
            }
        }
    }
    QPen pen() const;
    QBrush brush() const;
    QFont font() const;
    // The painter gets its pen and brush from the current state just before each shape, so the
    // records that change the state need not touch the painter.
    void applyPenBrush(bool fill)
    {
        m_p.setPen(pen());
        m_p.setBrush(fill ? brush() : QBrush(Qt::NoBrush));
    }
    bool readPoints(Params &a, qsizetype first, int count, QPolygonF &out);
    void drawText(QPointF at, const QByteArray &text, const QRectF *opaque);
    bool drawDib(Params &a, qsizetype dibWord, QRectF dest, QRect src);
    void arcLike(quint16 fn, Params &a);

    QImage &m_img;
    QPainter m_p;
    DcState m_st;
    std::vector<DcState> m_saved;
    std::vector<GdiObject> m_objects;
};

QPen Player::pen() const
{
    const PenObj &o = m_st.pen;
    // The low four bits hold the line style; the others are ignored here.
    const int kind = o.style & 0x0F;
    if (kind == 5) // null pen
        return QPen(Qt::NoPen);
    QPen p(o.colour);
    // The width follows the horizontal scale: 20 units at 0.1 give 2 pixels. Thinner lines, and
    // width 0, are drawn 1 pixel wide.
    const double w = std::abs(o.width * sx());
    p.setWidthF(w < 1.0 ? 1.0 : w);
    switch (kind) {
    case 1: p.setStyle(Qt::DashLine); break;
    case 2: p.setStyle(Qt::DotLine); break;
    case 3: p.setStyle(Qt::DashDotLine); break;
    case 4: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QBrush Player::brush() const
{
    const BrushObj &o = m_st.brush;
    switch (o.style) {
    case 1: return QBrush(Qt::NoBrush);
    case 2: {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // An unknown hatch number falls back to the horizontal one, which also keeps the index
        // inside the table.
        const int h = (o.hatch >= 0 && o.hatch < 6) ? o.hatch : 0;
        return QBrush(o.colour, hatches[h]);
    }
    default: return QBrush(o.colour);
    }
}

QFont Player::font() const
{
    const FontObj &o = m_st.font;
    QFont f(o.face.isEmpty() ? QStringLiteral("Sans Serif") : o.face);
    // At a scale of 0.1, a height of -200 gives 20 pixels and a height of 200 gives 20 * 0.8 = 16.
    // A result below 1, as from height 0, becomes 12, and 4096 is the upper end.
    int px = int(std::lround(std::abs(o.height * sy())));
    if (o.height > 0)
        px = int(std::lround(px * 0.8)); // a positive height is the cell, not the characters
    f.setPixelSize(px < 1 ? 12 : std::min(px, 4096));
    f.setWeight(o.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(o.italic);
    f.setUnderline(o.underline);
    f.setStrikeOut(o.strikeOut);
    return f;
}

// Reads count points of two words each, x before y, starting at word first, and maps them to
// pixels. The count is tested against the record's length before reserve, so a wrong count asks
// for no memory.
bool Player::readPoints(Params &a, qsizetype first, int count, QPolygonF &out)
{
    if (count < 0 || first + 2 * qsizetype(count) > a.words())
        return false;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << map(a.i16(first + 2 * i), a.i16(first + 2 * i + 1));
    return !a.bad();
}

// Draws text at a point already in pixels. When opaque is given, that rectangle is filled in place
// of the box behind the text.
void Player::drawText(QPointF at, const QByteArray &text, const QRectF *opaque)
{
    static QStringDecoder decode("windows-1252");
    // Where Qt has no decoder for this code page, Latin-1 stands in.
    const QString s = decode.isValid() ? decode(text) : QString::fromLatin1(text);
    const QFont f = font();
    // Pairs with restore() below, so the shift and turn made for this text don't carry over to
    // later records.
    m_p.save();
    m_p.setFont(f);
    if (opaque)
        m_p.fillRect(*opaque, m_st.bkColour);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(s);
    double dx = 0;
    // These two bits choose the side: 6 centres the text on the point, 2 ends it there, and 0
    // starts it there.
    const int horz = m_st.textAlign & 6;
    if (horz == 6)
        dx = -w / 2;
    else if (horz == 2)
        dx = -w;
    double dy = fm.ascent(); // top alignment by default
    // 24 contains the bit for 8, so the baseline case has to be tested before the bottom case.
    if ((m_st.textAlign & 24) == 24)
        dy = 0;
    else if (m_st.textAlign & 8)
        dy = -fm.descent();
    // Moving before turning makes the point itself the centre of the rotation.
    m_p.translate(at);
    if (m_st.font.escapement != 0)
        m_p.rotate(-m_st.font.escapement / 10.0);
    // This box is filled after the rotation, so it turns with the text.
    if (m_st.bkOpaque && !opaque)
        m_p.fillRect(QRectF(dx, dy - fm.ascent(), w, fm.height()), m_st.bkColour);
    m_p.setPen(m_st.textColour);
    m_p.drawText(QPointF(dx, dy), s);
    m_p.restore();
}

// Draws the bitmap that fills the record from word dibWord to its end. The dest rectangle is in
// pixels, src in bitmap pixels. Header, palette and pixel sizes are all checked against the bytes
// at hand before Qt reads them; false means the record is damaged.
bool Player::drawDib(Params &a, qsizetype dibWord, QRectF dest, QRect src)
{
    // If the record ends before dibWord this is negative, and bytes() refuses it.
    const qsizetype dibBytes = 2 * (a.words() - dibWord);
    const uchar *dib = a.bytes(dibWord, dibBytes);
    if (!dib || dibBytes < 12)
        return false;
    const quint32 hdr = qFromLittleEndian<quint32>(dib);
    qsizetype palette = 0;
    qint64 uncompressedBytes = 0;
    bool compressed = false;
    // The short header has 16-bit sizes and palette entries of 3 bytes; the longer ones below use
    // 4 bytes.
    if (hdr == 12) {
        const int bits = qFromLittleEndian<quint16>(dib + 10);
        const qint64 bw = qFromLittleEndian<quint16>(dib + 4), bh = qFromLittleEndian<quint16>(dib + 6);
        if (bits <= 0 || bits > 32)
            return false;
        if (bits <= 8)
            palette = 3 * (qsizetype(1) << bits);
        // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, so 8 units or
        // 32 bytes.
        uncompressedBytes = ((bw * bits + 31) / 32) * 4 * bh;
    } else if (hdr >= 40 && qsizetype(hdr) <= dibBytes) {
        const int bits = qFromLittleEndian<quint16>(dib + 14);
        const quint32 compression = qFromLittleEndian<quint32>(dib + 16);
        const qint64 bw = qFromLittleEndian<qint32>(dib + 4);
        const qint64 bh = qFromLittleEndian<qint32>(dib + 8);
        // A negative height is allowed and means that the rows run from the top down, hence the
        // absolute values.
        if (bw <= 0 || bh == 0 || bw > WmfPlayer::MaxSide || std::abs(bh) > WmfPlayer::MaxSide
            || bw * std::abs(bh) > WmfPlayer::MaxPixels || bits <= 0 || bits > 32)
            return false;
        uncompressedBytes = ((bw * bits + 31) / 32) * 4 * std::abs(bh);
        // Run-length data has no size that follows from width and height, so the length check
        // below leaves it out.
        compressed = compression == 1 || compression == 2;
        const quint32 used = qFromLittleEndian<quint32>(dib + 32);
        // A count of 0 means the full palette: 8 bits give 256 entries, or 1024 bytes.
        if (bits <= 8)
            palette = 4 * qsizetype(used ? std::min<quint32>(used, 256) : (1u << bits));
        else if (used)
            palette = 4 * qsizetype(std::min<quint32>(used, 256));
        // With the 40-byte header, three 4-byte colour masks stand between the header and the
        // pixels.
        if (compression == 3 && hdr == 40)
            palette += 12;
    } else {
        return false;
    }
    if (qsizetype(hdr) + palette > dibBytes)
        return false;
    // The pixels must all be there; the reader would quietly fill a short bitmap.
    if (!compressed && qsizetype(hdr) + palette + uncompressedBytes > dibBytes)
        return false;
    // Qt's bitmap reader checks the pixel data; it gets the bytes as a bitmap file.
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + dibBytes), file.data() + 2);
    // Where the pixels start, counted from the start of the file: a 40-byte header with 256
    // colours gives 14 + 40 + 1024 = 1078.
    qToLittleEndian<quint32>(quint32(14 + hdr + palette), file.data() + 10);
    file.append(reinterpret_cast<const char *>(dib), dibBytes);
    QImage img;
    if (!img.loadFromData(file, "BMP"))
        return false;
    // An empty source rectangle means the whole bitmap. Otherwise the top is flipped: in a bitmap
    // 100 rows high, top 10 and height 20 give 100 - 10 - 20 = 70.
    QRect s = src;
    if (s.width() <= 0 || s.height() <= 0)
        s = img.rect();
    else // bitmap rows count from the bottom
        s.moveTop(img.height() - s.top() - s.height());
    m_p.drawImage(dest, img, s.intersected(img.rect()));
    return true;
}

// Draws an arc, pie or chord. The words run backwards: end point in 0 and 1, start point in 2 and
// 3, then bottom, right, top and left in 4 to 7, with y before x in each pair.
void Player::arcLike(quint16 fn, Params &a)
{
    const QRectF r = mapRect(a.i16(7), a.i16(6), a.i16(5), a.i16(4));
    const QPointF start = map(a.i16(3), a.i16(2));
    const QPointF end = map(a.i16(1), a.i16(0));
    const QPointF c = r.center();
    auto angle = [&](QPointF p) {
        // Pixel y grows downwards but Qt's angles grow anticlockwise, so y is negated.
        return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / M_PI;
    };
    const double a0 = angle(start);
    double span = angle(end) - a0;
    // The curve runs anticlockwise from start to end. A start at 90 and an end at 0 give -90, so
    // 270 degrees; equal angles give the full 360.
    while (span <= 0)
        span += 360.0;
    // Qt takes angles in sixteenths of a degree, so 90 degrees are 1440.
    const int qa = int(std::lround(a0 * 16)), qs = int(std::lround(span * 16));
    if (fn == RecArc) {
        applyPenBrush(false);
        m_p.drawArc(r, qa, qs);
    } else if (fn == RecPie) {
        applyPenBrush(true);
        m_p.drawPie(r, qa, qs);
    } else {
        applyPenBrush(true);
        m_p.drawChord(r, qa, qs);
    }
}

// Parameters mostly lie in reverse order, so y comes before x, and bottom and right before top and
// left. Some cases read, change state or draw before the damage mark is tested at the end; play
// then throws the whole picture away.
bool Player::record(quint16 fn, Params &a)
{
    switch (fn) {
    case RecSaveDc:
        // Saves beyond 1024 levels are ignored, which bounds the memory that a file full of save
        // records can take.
        if (m_saved.size() < 1024)
            m_saved.push_back(m_st);
        break;
    case RecRestoreDc: {
        const int n = a.i16(0);
        // A negative number counts back from the newest save, a positive one names a level. With 3
        // saves, 2 gives 3 - 2 + 1 = 2 pops and brings back the second save. Zero, or a level that
        // doesn't exist, changes nothing.
        int pops = n < 0 ? -n : int(m_saved.size()) - n + 1;
        if (pops > 0 && pops <= int(m_saved.size())) {
            m_st = m_saved[m_saved.size() - size_t(pops)];
            m_saved.resize(m_saved.size() - size_t(pops));
        }
        break;
    }
    case RecSetBkColor: m_st.bkColour = colourRef(a.u32(0)); break;
    case RecSetTextColor: m_st.textColour = colourRef(a.u32(0)); break;
    case RecSetBkMode: m_st.bkOpaque = a.u16(0) == 2; break;
    case RecSetPolyFillMode: m_st.winding = a.u16(0) == 2; break;
    case RecSetTextAlign: m_st.textAlign = a.u16(0); break;
    case RecSetWindowOrg: m_st.orgWin = QPointF(a.i16(1), a.i16(0)); break;
    case RecSetWindowExt: {
        const int y = a.i16(0), x = a.i16(1);
        // A zero extent would leave the scale undefined, so the old window stays.
        if (x != 0 && y != 0)
            m_st.extWin = QPointF(x, y);
        break;
    }
    case RecCreatePen: {
        PenObj o;
        o.style = a.u16(0);
        o.width = a.i16(1);
        // The width takes two words, of which only the first is used, so the colour starts at word
        // 3.
        o.colour = colourRef(a.u32(3));
        addObject(o);
        break;
    }
    case RecCreateBrush: {
        BrushObj o;
        o.style = a.u16(0);
        o.colour = colourRef(a.u32(1));
        o.hatch = a.u16(3);
        addObject(o);
        break;
    }
    case RecCreateFont: {
        FontObj o;
        o.height = a.i16(0);
        o.escapement = a.i16(2);
        o.weight = a.i16(4);
        // One word holds two flags of a byte each: italic in the low byte, underline in the high
        // one.
        const quint16 w5 = a.u16(5);
        o.italic = (w5 & 0xFF) != 0;
        o.underline = (w5 >> 8) != 0;
        o.strikeOut = (a.u16(6) & 0xFF) != 0;
        if (a.words() > 9) {
            // The face name takes at most 32 bytes and ends at the first zero byte or with the
            // record.
            const qsizetype n = std::min<qsizetype>(32, 2 * (a.words() - 9));
            const uchar *face = a.bytes(9, n);
            if (face) {
                qsizetype len = 0;
                while (len < n && face[len])
                    ++len;
                o.face = QString::fromLatin1(reinterpret_cast<const char *>(face), len);
            }
        }
        addObject(o);
        break;
    }
    case RecCreatePalette:
    case RecCreatePatternBrush:
    case RecDibCreatePatternBrush:
    case RecCreateRegion:
        addObject(OtherObj{});
        break;
    case RecSelectObject: {
        const quint16 i = a.u16(0);
        // An index outside the table, or an empty slot, leaves the current selection as it is.
        if (i < m_objects.size()) {
            const GdiObject &o = m_objects[i];
            if (auto *p = std::get_if<PenObj>(&o))
                m_st.pen = *p;
            else if (auto *b = std::get_if<BrushObj>(&o))
                m_st.brush = *b;
            else if (auto *f = std::get_if<FontObj>(&o))
                m_st.font = *f;
        }
        break;
    }
    case RecDeleteObject: {
        const quint16 i = a.u16(0);
        if (i < m_objects.size())
            m_objects[i] = std::monostate{};
        break;
    }
    // The position is kept in window units and mapped only when a line is drawn, so a window
    // change in between applies to it.
    case RecMoveTo: m_st.pos = QPointF(a.i16(1), a.i16(0)); break;
    case RecLineTo: {
        const QPointF to(a.i16(1), a.i16(0));
        applyPenBrush(false);
        m_p.drawLine(map(m_st.pos.x(), m_st.pos.y()), map(to.x(), to.y()));
        m_st.pos = to;
        break;
    }
    case RecPolyline:
    case RecPolygon: {
        QPolygonF pts;
        // The count is read as signed; readPoints refuses a negative one.
        if (!readPoints(a, 1, a.i16(0), pts))
            return false;
        if (fn == RecPolyline) {
            applyPenBrush(false);
            m_p.drawPolyline(pts);
        } else {
            applyPenBrush(true);
            m_p.drawPolygon(pts, m_st.winding ? Qt::WindingFill : Qt::OddEvenFill);
        }
        break;
    }
    case RecPolyPolygon: {
        const int polys = a.u16(0);
        if (polys > a.words() - 1)
            return false;
        // All the polygons go into one path, so the fill rule works across them and an inner one
        // can cut a hole.
        QPainterPath path;
        path.setFillRule(m_st.winding ? Qt::WindingFill : Qt::OddEvenFill);
        // The points start after the list of counts. Two polygons of 3 and 4 points have theirs at
        // words 3 and 9.
        qsizetype at = 1 + polys;
        for (int i = 0; i < polys; ++i) {
            QPolygonF pts;
            const int n = a.i16(1 + i);
            if (!readPoints(a, at, n, pts))
                return false;
            at += 2 * qsizetype(n);
            path.addPolygon(pts);
            path.closeSubpath();
        }
        applyPenBrush(true);
        m_p.drawPath(path);
        break;
    }
    case RecRectangle:
        applyPenBrush(true);
        m_p.drawRect(mapRect(a.i16(3), a.i16(2), a.i16(1), a.i16(0)));
        break;
    case RecEllipse:
        applyPenBrush(true);
        m_p.drawEllipse(mapRect(a.i16(3), a.i16(2), a.i16(1), a.i16(0)));
        break;
    case RecRoundRect: {
        const QRectF r = mapRect(a.i16(5), a.i16(4), a.i16(3), a.i16(2));
        applyPenBrush(true);
        // The record gives the full width and height of the corner ellipse; Qt wants its radii,
        // hence the halves.
        m_p.drawRoundedRect(r, std::abs(a.i16(1) * sx()) / 2, std::abs(a.i16(0) * sy()) / 2);
        break;
    }
    case RecArc:
    case RecPie:
    case RecChord:
        // arcLike reads words 0 to 7 and reports nothing back, so the length is tested before it
        // draws.
        if (a.words() < 8)
            return false;
        arcLike(fn, a);
        break;
    case RecSetPixel: {
        const QPointF p = map(a.i16(3), a.i16(2));
        const QColor c = colourRef(a.u32(0));
        // Rounding down matters left of and above the image: -0.5 becomes -1 and is skipped, where
        // a plain cast would give 0 and paint the edge.
        const QPoint q(int(std::floor(p.x())), int(std::floor(p.y())));
        if (!a.bad() && m_img.rect().contains(q))
            m_img.setPixel(q, c.rgb());
        break;
    }
    case RecTextOut: {
        const int n = a.i16(0);
        if (n < 0)
            return false;
        // The text is padded to whole words and the position follows it: 5 bytes take 3 words, so
        // y is at word 4 and x at word 5.
        const qsizetype strWords = (qsizetype(n) + 1) / 2;
        const uchar *s = a.bytes(1, n);
        if (!s)
            return false;
        const QPointF at(a.i16(2 + strWords), a.i16(1 + strWords));
        if (a.bad())
            return false;
        drawText(map(at.x(), at.y()), QByteArray(reinterpret_cast<const char *>(s), n), nullptr);
        break;
    }
    case RecExtTextOut: {
        const QPointF at(a.i16(1), a.i16(0));
        const int n = a.i16(2);
        const quint16 options = a.u16(3);
        if (n < 0)
            return false;
        qsizetype strAt = 4;
        QRectF opaque;
        // Either bit means that four words of rectangle come before the text, which then starts at
        // word 8 instead of 4. Only bit 2 has the rectangle filled.
        const bool hasRect = options & 0x0006;
        if (hasRect) {
            // Unlike the shapes above, this rectangle is stored as left, top, right, bottom.
            opaque = mapRect(a.i16(4), a.i16(5), a.i16(6), a.i16(7));
            strAt = 8;
        }
        const uchar *s = a.bytes(strAt, n);
        if (!s || a.bad())
            return false;
        const bool fillRect = options & 0x0002;
        drawText(map(at.x(), at.y()), QByteArray(reinterpret_cast<const char *>(s), n),
                 fillRect ? &opaque : nullptr);
        break;
    }
    case RecStretchDib: {
        // rop(2) usage srcH srcW ySrc xSrc destH destW yDest xDest, then the bitmap
        const QRect src(a.i16(6), a.i16(5), a.i16(4), a.i16(3));
        const QRectF dest = mapRect(a.i16(10), a.i16(9), a.i16(10) + a.i16(8), a.i16(9) + a.i16(7));
        if (a.bad() || !drawDib(a, 11, dest, src))
            return false;
        break;
    }
    case RecDibStretchBlt: {
        if (a.words() <= 11) // the form without a bitmap paints a pattern; not played
            break;
        // The same layout as for RecStretchDib but without the usage word, so each index is one
        // lower and the bitmap starts at word 10.
        const QRect src(a.i16(5), a.i16(4), a.i16(3), a.i16(2));
        const QRectF dest = mapRect(a.i16(9), a.i16(8), a.i16(9) + a.i16(7), a.i16(8) + a.i16(6));
        if (a.bad() || !drawDib(a, 10, dest, src))
            return false;
        break;
    }
    case RecDibBitBlt: {
        if (a.words() <= 9)
            break;
        // This form doesn't stretch: one width and height, in words 5 and 4, serve both source and
        // destination.
        const int h = a.i16(4), w = a.i16(5);
        const QRect src(a.i16(3), a.i16(2), w, h);
        const QRectF dest = mapRect(a.i16(7), a.i16(6), a.i16(7) + w, a.i16(6) + h);
        if (a.bad() || !drawDib(a, 8, dest, src))
            return false;
        break;
    }
    default:
        break; // records that do not draw anything we keep are skipped
    }
    return !a.bad();
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

struct RecordHead
{
    quint16 fn;
    // The size of the whole record with its 6-byte head, so adding it to the offset gives the next
    // record.
    qsizetype bytes;
};

// The record that starts at byte `at`, or nothing with the reason when its size is wrong.
std::optional<RecordHead> recordAt(const uchar *d, qsizetype size, qsizetype at, QString *error)
{
    if (size - at < 6) {
        fail(error, QStringLiteral("record cut short at byte %1").arg(at));
        return std::nullopt;
    }
    const quint32 words = qFromLittleEndian<quint32>(d + at);
    // The size is in words and includes the 3-word head. Refusing less than 3 makes every step of
    // a walk move forward, and doubling in 64 bits keeps a huge size from wrapping round.
    if (words < 3 || qint64(words) * 2 > qint64(size - at)) {
        fail(error, QStringLiteral("record size wrong at byte %1").arg(at));
        return std::nullopt;
    }
    return RecordHead{qFromLittleEndian<quint16>(d + at + 4), qsizetype(words) * 2};
}

// Records that may paint every pixel of the frame; each is counted as doing so.
bool drawsOverFrame(quint16 fn)
{
    switch (fn) {
    case RecLineTo: case RecPolyline: case RecPolygon: case RecPolyPolygon: case RecRectangle:
    case RecEllipse: case RecRoundRect: case RecArc: case RecPie: case RecChord: case RecTextOut:
    case RecExtTextOut: case RecStretchDib: case RecDibStretchBlt: case RecDibBitBlt:
        return true;
    default:
        return false;
    }
}

} // namespace

bool WmfPlayer::looksPlaceable(const QByteArray &data)
{
    return data.size() >= 4
        && qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(data.constData())) == PlaceableKey;
}

std::optional<QImage> WmfPlayer::play(const QByteArray &data, QString *error)
{
    if (!looksPlaceable(data)) {
        fail(error, QStringLiteral("not a placeable metafile"));
        return std::nullopt;
    }
    if (data.size() > MaxFileBytes) {
        fail(error, QStringLiteral("metafile too large"));
        return std::nullopt;
    }
    if (data.size() < PlaceableBytes + HeaderBytes) {
        fail(error, QStringLiteral("metafile header cut short"));
        return std::nullopt;
    }
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const int left = qFromLittleEndian<qint16>(d + 6);
    const int top = qFromLittleEndian<qint16>(d + 8);
    const int right = qFromLittleEndian<qint16>(d + 10);
    const int bottom = qFromLittleEndian<qint16>(d + 12);
    const int inch = qFromLittleEndian<quint16>(d + 14);
    if (inch == 0) {
        fail(error, QStringLiteral("metafile has no units per inch"));
        return std::nullopt;
    }
    // The frame is in units of 1/inch: 2880 units at 1440 per inch are 2 inches, so 192 pixels.
    const qint64 w = std::llround(std::abs(right - left) * 96.0 / inch);
    const qint64 h = std::llround(std::abs(bottom - top) * 96.0 / inch);
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide || w * h > MaxPixels) {
        fail(error, QStringLiteral("metafile size out of range"));
        return std::nullopt;
    }
    const uchar *hdr = d + PlaceableBytes;
    const int type = qFromLittleEndian<quint16>(hdr);
    const int headerWords = qFromLittleEndian<quint16>(hdr + 2);
    const int objects = qFromLittleEndian<quint16>(hdr + 10);
    // Nine words are the 18 bytes of HeaderBytes, which the fixed offset of the first record
    // relies on.
    if ((type != 1 && type != 2) || headerWords != 9) {
        fail(error, QStringLiteral("metafile header damaged"));
        return std::nullopt;
    }

    // The records are walked once before the frame is made: a damaged file or one that would
    // take too long to draw is refused without allocating.
    qint64 work = 0;
    bool ended = false;
    for (qsizetype at = PlaceableBytes + HeaderBytes; at < data.size() && !ended;) {
        const auto rec = recordAt(d, data.size(), at, error);
        if (!rec)
            return std::nullopt;
        ended = rec->fn == RecEof;
        // In a 200 by 100 picture each drawing record adds 20000 to its fixed cost. The limit is
        // tested after every record, so the walk stops as soon as it is passed.
        work += RecordWork + (drawsOverFrame(rec->fn) ? w * h : 0);
        if (work > MaxDrawWork) {
            fail(error, QStringLiteral("metafile too complex to draw: too many drawing records for a %1 by %2 picture")
                            .arg(w).arg(h));
            return std::nullopt;
        }
        at += rec->bytes;
    }
    if (!ended) {
        fail(error, QStringLiteral("metafile has no end record"));
        return std::nullopt;
    }

    QImage img(int(w), int(h), QImage::Format_RGB32);
    if (img.isNull()) {
        fail(error, QStringLiteral("out of memory"));
        return std::nullopt;
    }
    img.fill(Qt::white);
    {
        // The smaller corner becomes the origin, so a frame with swapped sides still gets positive
        // extents. The enclosing block ends the painter before the image is returned.
        Player player(img, QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                 QSize(std::abs(right - left), std::abs(bottom - top))));
        player.resizeObjects(objects);
        for (qsizetype at = PlaceableBytes + HeaderBytes;;) {
            // The first walk has already passed these same records and found an end record, so
            // this result always holds a value and the loop needs no other way out.
            const auto rec = recordAt(d, data.size(), at, error);
            if (rec->fn == RecEof)
                break;
            // The parameters follow the 6-byte head: a record of 14 bytes leaves 7 - 3 = 4 words.
            Params params(d + at + 6, rec->bytes / 2 - 3);
            if (!player.record(rec->fn, params)) {
                fail(error, QStringLiteral("record damaged at byte %1").arg(at));
                return std::nullopt;
            }
            at += rec->bytes;
        }
    }
    return img;
}

} // namespace kit
