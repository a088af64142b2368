// The RTF writer: a font and a colour table gathered from the runs, then each paragraph with its alignment
// and its runs, a format change written only where it changes, as a Windows rich-text box writes it.
#include "shell/rtf.h"

#include "platform/rounding.h"
#include "platform/text_file.h"

#include <QColor>
#include <QFont>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <algorithm>
#include <unordered_map>

namespace shell {

namespace {

constexpr int ChineseCharset = 134;
constexpr int WesternCharset = 0;

// A family whose name has Chinese characters, or one of the Chinese families with a Latin name.
bool isChineseFamily(const QString& family) {
    for (QChar c : family) {
        if (c.unicode() >= 0x80)
            return true;
    }
    static const char* latinNames[] = {"SimSun",    "NSimSun", "SimHei",  "KaiTi",  "FangSong", "YaHei",
                                       "WenQuanYi", "CJK",     "MingLiU", "STSong", "STHeiti",  "STKaiti"};
    for (const char* name : latinNames) {
        if (family.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

struct RunState {
    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0;
};

class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& doc) : doc_(doc), gbk_("GBK"), gbkBack_("GBK") {
        defaultFamily_ = doc.defaultFont().family();
        fontIndex(defaultFamily_); // font 0 is the document's own
        const double pt = doc.defaultFont().pointSizeF();
        defaultHalfPoints_ = pt > 0 ? clampHalfPoints(pt * 2) : 24;
    }

    QByteArray write() {
        // The tables come first in the file but are gathered from the body.
        QByteArray body;
        for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next())
            writeParagraph(body, block);

        QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl";
        for (int i = 0; i < int(fonts_.size()); ++i) {
            const bool chinese = isChineseFamily(fonts_[size_t(i)]);
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset" +
                   QByteArray::number(chinese ? ChineseCharset : WesternCharset) + ' ';
            out += escapedName(fonts_[size_t(i)], chinese);
            out += ";}";
        }
        out += "}\r\n";
        if (!colors_.empty()) {
            out += "{\\colortbl ;";
            for (const QColor& c : colors_) {
                out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                       "\\blue" + QByteArray::number(c.blue()) + ';';
            }
            out += "}\r\n";
        }
        out += "\\viewkind4\\uc1";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    static int clampHalfPoints(double halfPoints) {
        return std::clamp(platform::roundToInt(halfPoints), 1, 3276);
    }

    int fontIndex(const QString& family) {
        for (size_t i = 0; i < fonts_.size(); ++i) {
            if (fonts_[i] == family)
                return int(i);
        }
        fonts_.push_back(family);
        return int(fonts_.size()) - 1;
    }

    int colorIndex(const QColor& c) {
        for (size_t i = 0; i < colors_.size(); ++i) {
            if (colors_[i].rgb() == c.rgb())
                return int(i) + 1;
        }
        colors_.push_back(c);
        return int(colors_.size());
    }

    RunState stateOf(const QTextCharFormat& f) {
        RunState s;
        const QStringList families = f.fontFamilies().toStringList();
        s.font =
            fontIndex(families.isEmpty() || families.first().isEmpty() ? defaultFamily_ : families.first());
        const double pt = f.fontPointSize();
        s.halfPoints = pt > 0 ? clampHalfPoints(pt * 2) : defaultHalfPoints_;
        s.bold = f.fontWeight() >= QFont::DemiBold;
        s.italic = f.fontItalic();
        s.underline = f.fontUnderline();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            s.color = colorIndex(f.foreground().color());
        return s;
    }

    void word(QByteArray& out, const char* name, int param = -1) {
        out += '\\';
        out += name;
        if (param >= 0)
            out += QByteArray::number(param);
        needDelimiter_ = true;
    }

    void changeTo(QByteArray& out, const RunState& s) {
        if (s.font != cur_.font)
            word(out, "f", s.font);
        if (s.halfPoints != cur_.halfPoints)
            word(out, "fs", s.halfPoints);
        if (s.bold != cur_.bold)
            s.bold ? word(out, "b") : word(out, "b", 0);
        if (s.italic != cur_.italic)
            s.italic ? word(out, "i") : word(out, "i", 0);
        if (s.underline != cur_.underline)
            s.underline ? word(out, "ul") : word(out, "ulnone");
        if (s.color != cur_.color)
            word(out, "cf", s.color);
        cur_ = s;
    }

    void writeParagraph(QByteArray& out, const QTextBlock& block) {
        word(out, "pard");
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            word(out, "qc");
        else if (align & Qt::AlignJustify)
            word(out, "qj");
        else if (align & (Qt::AlignRight))
            word(out, "qr");
        bool any = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            changeTo(out, stateOf(fragment.charFormat()));
            const bool chinese = isChineseFamily(fonts_[size_t(cur_.font)]);
            out += escapedText(fragment.text(), chinese);
            any = true;
        }
        // An empty paragraph keeps the size of its line.
        if (!any)
            changeTo(out, stateOf(block.charFormat()));
        word(out, "par");
        out += "\r\n";
        needDelimiter_ = false;
    }

    // A character outside ASCII: its GBK bytes as \'hh escapes where the font's character set is Chinese
    // and GBK has it, else \uN with '?' for readers that know no Unicode. Returns the characters used.
    int nonAscii(QByteArray& out, const QString& text, qsizetype i, bool chinese) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QStringView one = QStringView(text).mid(i, pair ? 2 : 1);
        const QByteArray bytes = chinese && !pair ? gbkBytes(one) : QByteArray();
        if (!bytes.isEmpty()) {
            for (char b : bytes)
                out += "\\'" + QByteArray::number(static_cast<unsigned char>(b), 16).rightJustified(2, '0');
        } else {
            for (QChar unit : one) {
                const int n = unit.unicode();
                out += "\\u" + QByteArray::number(n > 32767 ? n - 65536 : n) + '?';
            }
        }
        return pair ? 2 : 1;
    }

    // Body text: ASCII as it stands (a blank first where a control word ends right before it), the RTF
    // specials escaped, tabs and line breaks as control words.
    QByteArray escapedText(const QString& text, bool chinese) {
        QByteArray out;
        for (qsizetype i = 0; i < text.size();) {
            const char16_t c = text[i].unicode();
            if (c >= 0x80 && c != 0x00A0 && c != 0x2028 && c != 0x2029 &&
                c != QChar::ObjectReplacementCharacter) {
                i += nonAscii(out, text, i, chinese);
                needDelimiter_ = false;
                continue;
            }
            ++i;
            if (c == u'\\' || c == u'{' || c == u'}') {
                out += '\\';
                out += char(c);
                needDelimiter_ = false;
            } else if (c == u'\t' || c == 0x2028 || c == 0x2029) {
                out += c == u'\t' ? "\\tab" : "\\line";
                needDelimiter_ = true;
            } else if (c == 0x00A0) {
                out += "\\~";
                needDelimiter_ = false;
            } else if (c >= 0x20 && c < 0x80) {
                if (needDelimiter_)
                    out += ' ';
                needDelimiter_ = false;
                out += char(c);
            }
            // Other control characters and embedded objects are not kept.
        }
        return out;
    }

    // A font's name in the font table: the specials and the entry's end ';' are left out.
    QByteArray escapedName(const QString& name, bool chinese) {
        QByteArray out;
        for (qsizetype i = 0; i < name.size();) {
            const char16_t c = name[i].unicode();
            if (c >= 0x80) {
                i += nonAscii(out, name, i, chinese);
                continue;
            }
            ++i;
            if (c >= 0x20 && c != u'\\' && c != u'{' && c != u'}' && c != u';')
                out += char(c);
        }
        return out;
    }

    // The character's GBK bytes when GBK has it (checked by reading them back), else empty.
    QByteArray gbkBytes(QStringView c) {
        const auto known = gbkCache_.find(c.front().unicode());
        if (known != gbkCache_.end())
            return known->second;
        gbk_.resetState();
        gbkBack_.resetState();
        // Characters GBK lacks come out as a substitute, which does not read back as the character.
        QByteArray bytes = gbk_.encode(c);
        if (bytes.isEmpty() || QString(gbkBack_.decode(bytes)) != c)
            bytes.clear();
        gbkCache_.emplace(c.front().unicode(), bytes);
        return bytes;
    }

    const QTextDocument& doc_;
    QStringEncoder gbk_;
    QStringDecoder gbkBack_;
    std::unordered_map<char16_t, QByteArray> gbkCache_;
    QString defaultFamily_;
    int defaultHalfPoints_ = 24;
    std::vector<QString> fonts_;
    std::vector<QColor> colors_;
    RunState cur_;
    bool needDelimiter_ = false;
};

} // namespace

QByteArray writeRtf(const QTextDocument& doc) {
    return RtfWriter(doc).write();
}

QByteArray writeRtfSelection(const QTextCursor& cursor) {
    QTextDocument selection;
    if (cursor.document())
        selection.setDefaultFont(cursor.document()->defaultFont());
    if (cursor.hasSelection())
        QTextCursor(&selection).insertFragment(cursor.selection());
    return writeRtf(selection);
}

} // namespace shell
