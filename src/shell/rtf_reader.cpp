// The RTF reader: one pass over the bytes with an explicit group stack (no recursion), text gathered in
// runs of one character format and written into the document through a cursor.
#include "shell/rtf.h"

#include "platform/char_classes.h"
#include "platform/text_file.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace shell {

namespace {

// Groups deeper than this share the innermost kept state; their braces are only counted.
constexpr size_t MaxKeptDepth = 512;
// A control word has at most 32 letters; longer runs of letters are read but not told apart.
constexpr int MaxWordLength = 32;
// Parameters saturate here, far beyond any meaningful value.
constexpr long long MaxParam = 1'000'000'000;
// \ucN: fallback characters skipped after \u; real files use 0 to 2.
constexpr int MaxFallback = 16;
// \fsN in half-points: 1 to 1638 points.
constexpr int MaxHalfPoints = 3276;

enum class Dest { Text, Skip, FontTable, ColorTable };

struct CharProps {
    int font = -1;      // font table number; -1 the default font
    int halfPoints = 0; // 0: not given
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0; // colour table index; 0 automatic
    bool operator==(const CharProps&) const = default;
};

struct GroupState {
    Dest dest = Dest::Text;
    // After \*: the destination before it, for the one starred group that is read (nested table rows).
    bool starred = false;
    Dest beforeStar = Dest::Text;
    CharProps chars;
    Qt::Alignment align = Qt::AlignLeft;
    int uc = 1;
};

struct FontEntry {
    QString name;
    int charset = 1; // 1: the default character set, which means the document's code page
};

// Destinations whose text is never shown.
bool isSkippedDestination(const QByteArray& word) {
    static const QByteArray names[] = {
        "stylesheet", "info",       "pict",
        "object",     "objdata",    "header",
        "headerl",    "headerr",    "headerf",
        "footer",     "footerl",    "footerr",
        "footerf",    "footnote",   "annotation",
        "atnid",      "atnauthor",  "fldinst",
        "filetbl",    "listtable",  "listoverridetable",
        "revtbl",     "rsidtbl",    "generator",
        "xmlnstbl",   "pntxta",     "pntxtb",
        "txe",        "xe",         "tc",
        "private",    "themedata",  "latentstyles",
        "datastore",  "userprops",  "docvar",
        "template",   "background", "nonshppict",
        "shp",        "shpinst",    "do",
        "pgdsctbl",   "bkmkstart",  "bkmkend",
        "comment",    "title",      "subject",
        "author",     "operator",   "keywords",
        "doccomm",    "creatim",    "revtim",
        "printim",    "buptim",     "colorschememapping",
        "mmathPr",    "fchars",     "lchars",
        "ftnsep",     "ftnsepc",    "ftncn",
        "aftnsep",    "aftnsepc",   "aftncn",
        "panose",     "falt",       "nonesttables",
    };
    // Every control word is looked up here: a search through the names in order took the fuzz program a
    // quarter of its time.
    static const std::vector<QByteArray> sorted = [] {
        std::vector<QByteArray> v(std::begin(names), std::end(names));
        std::sort(v.begin(), v.end());
        return v;
    }();
    return std::binary_search(sorted.begin(), sorted.end(), word);
}

// Characters some control words stand for.
char16_t namedCharacter(const QByteArray& word) {
    static const std::pair<const char*, char16_t> table[] = {
        {"lquote", 0x2018},
        {"rquote", 0x2019},
        {"ldblquote", 0x201C},
        {"rdblquote", 0x201D},
        {"emdash", 0x2014},
        {"endash", 0x2013},
        {"bullet", 0x2022},
        {"emspace", 0x2003},
        {"enspace", 0x2002},
        {"qmspace", 0x2005},
        {"tab", u'\t'},
        {"line", 0x2028},
        // A table's cell ends with a tab (its row ends a paragraph), as the Windows box shows a table.
        {"cell", u'\t'},
        {"nestcell", u'\t'},
    };
    for (const auto& [name, ch] : table) {
        if (word == name)
            return ch;
    }
    return 0;
}

QByteArray codecName(int codePage) {
    switch (codePage) {
    case 936:
        return "GBK";
    case 950:
        return "Big5";
    case 932:
        return "Shift_JIS";
    case 949:
        return "windows-949";
    case 874:
        return "windows-874";
    default:
        if (codePage >= 1250 && codePage <= 1258)
            return "windows-" + QByteArray::number(codePage);
        return "GBK";
    }
}

int hexValue(char c) {
    if (platform::isAsciiDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// How many bytes the reader takes between two looks at its stop flag.
constexpr int StopCheckBytes = 1 << 16;

class RtfReader {
public:
    RtfReader(QByteArrayView in, QTextCursor& out, const std::atomic_bool* stop, int maxParagraphs)
        : p_(in.data()), end_(in.data() + in.size()), cursor_(out), stop_(stop),
          paragraphsLeft_(maxParagraphs) {
        stack_.push_back(GroupState{}); // outside the document group
    }

    // False when stopped.
    bool run() {
        int untilCheck = StopCheckBytes;
        while (p_ < end_ && !done_) {
            if (stop_ && --untilCheck == 0) {
                if (stop_->load(std::memory_order_relaxed))
                    return false;
                untilCheck = StopCheckBytes;
            }
            const char c = *p_++;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                break;
            case '\t':
                character(u'\t');
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20)
                    textByte(c);
                break;
            }
        }
        finish();
        return true;
    }

private:
    GroupState& st() { return stack_.back(); }

    // ------------------------------------------------------------------------------------ structure

    void openGroup() {
        skip_ = 0;
        if (extraDepth_ > 0 || stack_.size() >= MaxKeptDepth) {
            ++extraDepth_;
            return;
        }
        stack_.push_back(st());
        st().starred = false;
    }

    void closeGroup() {
        skip_ = 0;
        if (extraDepth_ > 0) {
            --extraDepth_;
            return;
        }
        if (st().dest == Dest::FontTable)
            commitFont();
        if (stack_.size() <= 2) { // the document group ends: what follows is not part of it
            done_ = true;
            return;
        }
        stack_.pop_back();
    }

    void controlSequence() {
        if (p_ >= end_)
            return;
        const char c = *p_;
        if (!isLetter(c)) {
            ++p_;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (p_ < end_ && isLetter(*p_)) {
            if (word.size() < MaxWordLength)
                word += *p_;
            ++p_;
        }
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && platform::isAsciiDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && platform::isAsciiDigit(*p_)) {
            hasParam = true;
            param = std::min(MaxParam, param * 10 + (*p_ - '0'));
            ++p_;
        }
        if (p_ < end_ && *p_ == ' ')
            ++p_; // the delimiter belongs to the word
        controlWord(word, hasParam, int(negative ? -param : param));
    }

    void controlSymbol(char c) {
        switch (c) {
        case '\'': {
            // Two hex digits; an escape cut short is dropped with the digit it has.
            int value = 0;
            int digits = 0;
            while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
                value = value * 16 + hexValue(*p_++);
                ++digits;
            }
            if (digits == 2)
                textByte(char(value));
            return;
        }
        case '\\':
        case '{':
        case '}':
            textByte(c);
            return;
        case '*':
            if (st().dest != Dest::Skip) {
                st().beforeStar = st().dest;
                st().starred = true;
            }
            st().dest = Dest::Skip;
            return;
        case '~':
            character(0x00A0);
            return;
        case '_':
            character(0x2011);
            return;
        case '\r':
        case '\n':
            if (consumeFallback())
                return;
            paragraphEnd();
            return;
        default: // \- optional hyphen, \| \: and the unknown ones
            consumeFallback();
            return;
        }
    }

    void controlWord(const QByteArray& word, bool hasParam, int param) {
        // \bin data is raw bytes wherever it stands, also inside skipped groups.
        if (word == "bin") {
            const qint64 n = hasParam && param > 0 ? param : 0;
            p_ += std::min<qint64>(n, end_ - p_);
            consumeFallback();
            return;
        }
        if (consumeFallback())
            return;
        GroupState& s = st();
        if (std::exchange(s.starred, false) && word == "nesttableprops") {
            // A nested table's row end stands among its properties; the rest of them is layout.
            s.dest = s.beforeStar;
            return;
        }
        if (s.dest == Dest::Skip)
            return;
        if (word == "fonttbl") {
            s.dest = Dest::FontTable;
            return;
        }
        if (word == "colortbl") {
            s.dest = Dest::ColorTable;
            colors_.clear();
            colorPending_ = false;
            return;
        }
        if (isSkippedDestination(word)) {
            s.dest = Dest::Skip;
            return;
        }
        if (word == "ansicpg") {
            codePage_ = param;
            return;
        }
        if (word == "deff") {
            defaultFont_ = param;
            return;
        }
        if (word == "uc") {
            s.uc = std::clamp(param, 0, MaxFallback);
            return;
        }
        if (word == "u") {
            unicode(hasParam ? param : 0);
            skip_ = s.uc;
            return;
        }
        switch (s.dest) {
        case Dest::FontTable:
            fontTableWord(word, param);
            return;
        case Dest::ColorTable:
            colorTableWord(word, param);
            return;
        case Dest::Text:
            textWord(word, hasParam, param);
            return;
        case Dest::Skip:
            return;
        }
    }

    void fontTableWord(const QByteArray& word, int param) {
        if (word == "f") {
            commitFont();
            fontNumber_ = param;
            fontCharset_ = 1;
            fontName_.clear();
            fontNameText_.clear();
        } else if (word == "fcharset") {
            fontCharset_ = param;
        }
    }

    void colorTableWord(const QByteArray& word, int param) {
        const int v = std::clamp(param, 0, 255);
        if (word == "red")
            red_ = v;
        else if (word == "green")
            green_ = v;
        else if (word == "blue")
            blue_ = v;
        else
            return;
        colorPending_ = true;
    }

    void textWord(const QByteArray& word, bool hasParam, int param) {
        CharProps& ch = st().chars;
        const bool on = !hasParam || param != 0;
        if (word == "plain")
            ch = CharProps{};
        else if (word == "b")
            ch.bold = on;
        else if (word == "i")
            ch.italic = on;
        else if (word == "ul")
            ch.underline = on;
        else if (word == "ulnone")
            ch.underline = false;
        else if (word == "f")
            ch.font = param;
        else if (word == "fs")
            ch.halfPoints = param > 0 ? std::min(param, MaxHalfPoints) : 0;
        else if (word == "cf")
            ch.color = std::max(param, 0);
        else if (word == "pard")
            st().align = Qt::AlignLeft;
        else if (word == "ql")
            st().align = Qt::AlignLeft;
        else if (word == "qc")
            st().align = Qt::AlignHCenter;
        else if (word == "qr")
            st().align = Qt::AlignRight;
        else if (word == "qj")
            st().align = Qt::AlignJustify;
        else if (word == "par" || word == "row" || word == "nestrow")
            paragraphEnd();
        else if (const char16_t named = namedCharacter(word))
            character(named);
    }

    // ---------------------------------------------------------------------------------------- text

    // After \u the next \uc characters (an escape, a byte, a control word) are its fallback: skipped.
    bool consumeFallback() {
        if (skip_ <= 0)
            return false;
        --skip_;
        return true;
    }

    void textByte(char b) {
        if (consumeFallback())
            return;
        switch (st().dest) {
        case Dest::Text:
            startRun();
            bytes_ += b;
            return;
        case Dest::FontTable:
            if (b == ';')
                commitFont();
            else if (fontName_.size() + fontNameText_.size() < 256)
                fontName_ += b;
            return;
        case Dest::ColorTable:
            if (b == ';') {
                colors_.push_back(colorPending_ ? std::optional<QColor>(QColor(red_, green_, blue_))
                                                : std::nullopt);
                colorPending_ = false;
                red_ = green_ = blue_ = 0;
            }
            return;
        case Dest::Skip:
            return;
        }
    }

    void character(char16_t c) {
        if (consumeFallback())
            return;
        if (st().dest != Dest::Text)
            return;
        startRun();
        decodeBytes();
        text_ += QChar(c);
    }

    void unicode(int value) {
        if (value < 0)
            value += 65536;
        QString* into = nullptr;
        if (st().dest == Dest::Text) {
            startRun();
            decodeBytes();
            into = &text_;
        } else if (st().dest == Dest::FontTable) {
            decodeFontName();
            into = &fontNameText_;
        }
        if (!into || value <= 0)
            return;
        if (value <= 0xFFFF) {
            *into += QChar(char16_t(value));
        } else if (value <= 0x10FFFF) {
            const char32_t point = char32_t(value);
            *into += QString::fromUcs4(&point, 1);
        } else {
            *into += QChar(QChar::ReplacementCharacter);
        }
    }

    void paragraphEnd() {
        if (st().dest != Dest::Text)
            return;
        materialiseParagraph();
        flushRun();
        paragraphPending_ = true;
        pendingAlign_ = st().align;
        pendingChars_ = st().chars;
    }

    // A paragraph mark takes effect once anything follows it, so that the mark after the last
    // paragraph adds no empty paragraph.
    void materialiseParagraph() {
        if (!paragraphPending_)
            return;
        flushRun();
        applyAlignment(pendingAlign_);
        cursor_.insertBlock(cursor_.blockFormat(), charFormat(pendingChars_));
        paragraphPending_ = false;
        if (--paragraphsLeft_ <= 0)
            done_ = true; // one paragraph more than the caller takes
    }

    void startRun() {
        materialiseParagraph();
        if (runOpen_ && run_ == st().chars)
            return;
        flushRun();
        run_ = st().chars;
        runOpen_ = true;
    }

    void decodeBytes() {
        if (bytes_.isEmpty())
            return;
        QStringDecoder& decoder = decoderFor(codePageOf(run_.font));
        decoder.resetState();
        text_ += decoder.decode(bytes_);
        bytes_.clear();
    }

    void flushRun() {
        decodeBytes();
        if (!text_.isEmpty()) {
            cursor_.insertText(sanitised(text_), charFormat(run_));
            text_.clear();
        }
        runOpen_ = false;
    }

    // Lone halves of surrogate pairs from \u become replacement characters.
    static QString sanitised(QString s) {
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (s[i].isSurrogate())
                s[i] = QChar(QChar::ReplacementCharacter);
        }
        return s;
    }

    const FontEntry* fontOf(int number) const {
        const auto it = fonts_.find(number < 0 ? defaultFont_ : number);
        return it == fonts_.end() ? nullptr : &it->second;
    }

    int codePageOfCharset(int charset) const {
        switch (charset) {
        case 134:
            return 936;
        case 136: // Big5
            return 950;
        case 128: // Shift-JIS
            return 932;
        case 129: // Hangul
            return 949;
        case 0:
            return 1252;
        default:
            return codePage_;
        }
    }

    int codePageOf(int font) const {
        const FontEntry* f = fontOf(font);
        return codePageOfCharset(f ? f->charset : 1);
    }

    QStringDecoder& decoderFor(int codePage) {
        auto& slot = decoders_[codePage];
        if (!slot) {
            slot = std::make_unique<QStringDecoder>(codecName(codePage).constData());
            if (!slot->isValid())
                slot = std::make_unique<QStringDecoder>("GBK");
        }
        return *slot;
    }

    QTextCharFormat charFormat(const CharProps& c) const {
        QTextCharFormat f;
        if (const FontEntry* font = fontOf(c.font); font && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        if (c.halfPoints > 0)
            f.setFontPointSize(c.halfPoints / 2.0);
        if (c.bold)
            f.setFontWeight(QFont::Bold);
        if (c.italic)
            f.setFontItalic(true);
        if (c.underline)
            f.setFontUnderline(true);
        if (c.color >= 0 && size_t(c.color) < colors_.size() && colors_[size_t(c.color)])
            f.setForeground(*colors_[size_t(c.color)]);
        return f;
    }

    void applyAlignment(Qt::Alignment align) {
        QTextBlockFormat f = cursor_.blockFormat();
        f.setAlignment(align);
        cursor_.setBlockFormat(f);
    }

    // The bytes of a font's name so far, in the font's own character set.
    void decodeFontName() {
        if (fontName_.isEmpty())
            return;
        QStringDecoder& decoder = decoderFor(codePageOfCharset(fontCharset_));
        decoder.resetState();
        fontNameText_ += decoder.decode(fontName_);
        fontName_.clear();
    }

    void commitFont() {
        if (fontNumber_ < 0)
            return;
        decodeFontName();
        fonts_[fontNumber_] = FontEntry{fontNameText_.trimmed(), fontCharset_};
        fontNumber_ = -1;
        fontNameText_.clear();
    }

    void finish() {
        if (paragraphPending_) {
            flushRun();
            applyAlignment(pendingAlign_);
            paragraphPending_ = false;
        } else {
            flushRun();
            applyAlignment(st().align);
        }
    }

    const char* p_;
    const char* end_;
    QTextCursor& cursor_;
    const std::atomic_bool* stop_;
    int paragraphsLeft_; // new paragraphs until the text has one more than its caller takes
    bool done_ = false;

    std::vector<GroupState> stack_;
    int extraDepth_ = 0;
    int skip_ = 0;

    int codePage_ = 936;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int fontNumber_ = -1;
    int fontCharset_ = 1;
    QByteArray fontName_;
    QString fontNameText_;
    std::vector<std::optional<QColor>> colors_;
    bool colorPending_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;

    bool runOpen_ = false;
    CharProps run_;
    QByteArray bytes_;
    QString text_;
    bool paragraphPending_ = false;
    Qt::Alignment pendingAlign_ = Qt::AlignLeft;
    CharProps pendingChars_;
};

// Where the document group starts: after blanks, line ends and a UTF-8 byte-order mark; -1 for no RTF.
qsizetype rtfStart(const QByteArray& bytes) {
    qsizetype i = platform::startsWithUtf8Mark(bytes) ? platform::Utf8MarkSize : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf") ? i : -1;
}

bool readInto(QTextCursor& cursor, const QByteArray& rtf, const std::atomic_bool* stop, int maxParagraphs) {
    return RtfReader(QByteArrayView(rtf).sliced(rtfStart(rtf)), cursor, stop, maxParagraphs).run();
}

} // namespace

bool looksLikeRtf(const QByteArray& bytes) {
    return rtfStart(bytes) >= 0;
}

bool readRtf(QTextDocument& doc, const QByteArray& rtf, const std::atomic_bool* stop, int maxParagraphs) {
    if (!looksLikeRtf(rtf))
        return false;
    // The text is replaced in one edit, the clearing included, as QTextDocument::setPlainText does: an
    // editor showing the document then lays out the first page at once and the rest in steps while it takes
    // input, where an edit a paragraph laid out the whole text again each time (seconds for a megabyte).
    // A text replaced by a file's is no step to undo, and recording its every insertion costs.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    doc.clear();
    const bool read = readInto(cursor, rtf, stop, maxParagraphs);
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
    return read;
}

} // namespace shell
