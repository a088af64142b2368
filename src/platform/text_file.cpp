// Code page 936 text files: encoding, line files written whole with CR LF, and the item reader.
#include "text_file.h"
#include "char_classes.h"
#include "system_error.h"
#include "val.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

// Opening a converter costs more than converting a short text, and the readers convert one field at a time:
// one converter per thread, reset before each use, converts as a new one would.
QString decodeGbk(const QByteArray& bytes) {
    thread_local QStringDecoder decoder("GBK");
    decoder.resetState();
    return decoder.decode(bytes);
}

QByteArray encodeGbk(const QString& text) {
    thread_local QStringEncoder encoder("GBK");
    encoder.resetState();
    return encoder.encode(text);
}

bool gbkHolds(const QString& text) {
    return decodeGbk(encodeGbk(text)) == text;
}

bool startsWithUtf8Mark(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", Utf8MarkSize));
}

QString decodeGbkFile(const QByteArray& bytes) {
    if (startsWithUtf8Mark(bytes))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(Utf8MarkSize));
    return decodeGbk(bytes);
}

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes, QString* error) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // A bounded read reserves its whole bound: a file within it is read whole instead.
    QByteArray bytes = maxBytes < 0 || file.size() <= maxBytes ? file.readAll() : file.read(maxBytes);
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        bytes.truncate(maxBytes); // grew while read
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

QStringList gbkLines(const QByteArray& bytes) {
    // A carriage return, a line feed or the two together end a line.
    QString text = decodeGbkFile(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end after the last line does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QStringList> readGbkLines(const QString& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return gbkLines(*bytes);
}

bool writeGbkLines(const QString& path, const QStringList& lines, QString* error) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeGbk(line);
        bytes += "\r\n";
    }
    return writeFileAtomically(path, bytes, error);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Written straight to the save file's descriptor: through the device, a short write (past the
    // file-size limit, on a full disk) would come back without its cause, as an unknown error. Every
    // failure is known here while the old file still stands.
    if (const int failure = writeAll(file.handle(), bytes); failure != 0) {
        if (error)
            *error = systemErrorText(failure);
        file.cancelWriting();
        return false;
    }
    if (file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

ItemReader::ItemReader(QString text) : text_(std::move(text)) {}

std::optional<ItemReader> ItemReader::fromFile(const QString& path) {
    const auto bytes = readWholeFile(path, SettingsFileMaxBytes);
    if (!bytes)
        return std::nullopt;
    return ItemReader(decodeGbkFile(*bytes));
}

bool ItemReader::atEnd() const {
    return pos_ >= text_.size();
}

namespace {
bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
} // namespace

std::optional<QString> ItemReader::next() {
    if (atEnd())
        return std::nullopt;
    const qsizetype n = text_.size();
    while (pos_ < n && isSpaceOrTab(text_.at(pos_).unicode()))
        ++pos_;

    QString value;
    if (pos_ < n && text_.at(pos_) == QLatin1Char('"')) {
        const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
        const qsizetype end = close < 0 ? n : close;
        value = text_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? n : close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of the value.
        while (pos_ < n && text_.at(pos_) != QLatin1Char(',') && !isLineEnd(text_.at(pos_)))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_.at(pos_) != QLatin1Char(',') && !isLineEnd(text_.at(pos_)))
            ++pos_;
        value = text_.mid(start, pos_ - start);
        while (!value.isEmpty() && isSpaceOrTab(value.back().unicode()))
            value.chop(1);
    }

    // Consume the delimiter: a comma, or one line end (CR LF, LF or CR).
    if (pos_ < n && text_.at(pos_) == QLatin1Char(',')) {
        ++pos_;
    } else if (pos_ < n && text_.at(pos_) == QLatin1Char('\r')) {
        ++pos_;
        if (pos_ < n && text_.at(pos_) == QLatin1Char('\n'))
            ++pos_;
    } else if (pos_ < n && text_.at(pos_) == QLatin1Char('\n')) {
        ++pos_;
    }
    return value;
}

double ItemReader::nextNumber(double fallback) {
    const auto v = next();
    return v ? Val(*v) : fallback;
}

} // namespace platform
