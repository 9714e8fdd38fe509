/*
 * Turns a line of SVG-style path text into a QPainterPath. PathTokens is a cursor over the text
 * that skips spaces and commas before each read. pathFromText asks the cursor whether a letter
 * comes next, and otherwise reuses the last command for the next group of numbers. The current
 * point, the last cubic control point and the previous command carry across iterations, so
 * relative, H/V and smooth S segments can be resolved. Bad numbers and unknown or missing commands
 * throw std::runtime_error carrying the whole text.
 */
#include "path_text.h"

#include <QList>
#include <stdexcept>

namespace picturegen {

namespace {

class PathTokens
{
public:
    explicit PathTokens(const QString &text) : m_text(text) {}

    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }

    bool nextIsCommand()
    {
        skipSeparators();
        return m_pos < m_text.size() && m_text[m_pos].isLetter();
    }

    // Called only after nextIsCommand returned true, so a letter is at the cursor.
    QChar command()
    {
        skipSeparators();
        return m_text[m_pos++];
    }

    qreal number()
    {
        skipSeparators();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        bool ok = false;
        const qreal value = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok)
            throw std::runtime_error("bad number in path text: " + m_text.toStdString());
        return value;
    }

private:
    void skipSeparators()
    {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || m_text[m_pos] == u','))
            ++m_pos;
    }

    QString m_text;
    qsizetype m_pos = 0;
};

} // namespace

QPainterPath pathFromText(const QString &text)
{
    QPainterPath path;
    PathTokens tokens(text);
    QPointF current;
    QPointF lastControl;
    QChar previous;
    QChar cmd;
    // Empty text returns an empty path. Text that starts with a number leaves cmd null, which
    // reaches the default case and throws.
    while (!tokens.atEnd()) {
        if (tokens.nextIsCommand())
            cmd = tokens.command();
        const bool relative = cmd.isLower();
        // base is fixed before any point is read, so all points of a relative c or q are offsets
        // from the segment's start point.
        const QPointF base = relative ? current : QPointF();
        auto point = [&] {
            const qreal x = tokens.number();
            const qreal y = tokens.number();
            return base + QPointF(x, y);
        };
        switch (cmd.toUpper().unicode()) {
        case 'M':
            current = point();
            path.moveTo(current);
            // "M 0 0 10 10" thus draws a line to (10, 10), and previous is then recorded as L.
            cmd = relative ? u'l' : u'L'; // further pairs are line-tos
            break;
        case 'L':
            current = point();
            path.lineTo(current);
            break;
        case 'H':
            current.setX((relative ? current.x() : 0) + tokens.number());
            path.lineTo(current);
            break;
        case 'V':
            current.setY((relative ? current.y() : 0) + tokens.number());
            path.lineTo(current);
            break;
        case 'C': {
            const QPointF c1 = point();
            const QPointF c2 = point();
            const QPointF end = point();
            path.cubicTo(c1, c2, end);
            lastControl = c2;
            current = end;
            break;
        }
        case 'S': {
            const bool smooth = previous.toUpper() == u'C' || previous.toUpper() == u'S';
            // Reflects the last control point through the current point: current (10, 0) and
            // lastControl (8, 2) give c1 (12, -2). After any other command, c1 is simply the
            // current point.
            const QPointF c1 = smooth ? 2 * current - lastControl : current;
            const QPointF c2 = point();
            const QPointF end = point();
            path.cubicTo(c1, c2, end);
            lastControl = c2;
            current = end;
            break;
        }
        case 'Q': {
            const QPointF c = point();
            const QPointF end = point();
            // Q leaves lastControl and previous non-cubic, so an S right after it takes the
            // current point as c1.
            path.quadTo(c, end);
            current = end;
            break;
        }
        case 'Z':
            path.closeSubpath();
            current = path.currentPosition();
            break;
        default:
            throw std::runtime_error("unknown command in path text: " + text.toStdString());
        }
        previous = cmd;
    }
    return path;
}

} // namespace picturegen
