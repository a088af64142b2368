// Code page 936 text: encoding, whole-file line reading and writing, and the settings files' item reader.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

QString decodeGbk(const QByteArray& bytes);
QByteArray encodeGbk(const QString& text);
// True when code page 936 holds every character of the text, so that text stored in it reads back as it
// was. Settings that name folders refuse a name it cannot hold rather than store '?' in its place.
bool gbkHolds(const QString& text);

// The byte-order mark an editor writes at the start of a file it saves as UTF-8.
bool startsWithUtf8Mark(QByteArrayView bytes);
constexpr qsizetype Utf8MarkSize = 3;
// The text of a whole file kept in code page 936. A file that starts with the UTF-8 byte-order mark was saved
// by an editor as UTF-8: it reads as UTF-8, without the mark.
QString decodeGbkFile(const QByteArray& bytes);

// Every file the user or another program supplies is read through here. The content of a regular file, at
// most its first `maxBytes` when that is not negative; empty optional when the path is no regular file (a
// FIFO would hold the open until some writer came), cannot be opened or fails to read. `error` (when given)
// receives the reason of a failed open or read.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes = -1, QString* error = nullptr);

// The lines of code page 936 text (decodeGbkFile); CR, LF and CR LF each end a line, and the line end after
// the last line starts no other.
QStringList gbkLines(const QByteArray& bytes);
// The lines of a whole file read through readWholeFile. Empty optional when the file cannot be opened (a
// missing file, a folder).
std::optional<QStringList> readGbkLines(const QString& path);
// Writes the lines whole (QSaveFile), each followed by CR LF. False when not every byte could be written (a
// full disk included); the old file is then kept, and `error` (when given) receives the reason.
bool writeGbkLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Writes raw bytes whole through QSaveFile. False when not every byte could be written; the old file is then
// kept, and `error` (when given) receives the reason (the file-size limit, a full disk ...).
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// One value after another, as the settings files keep them: leading blanks skipped, a value ends at a comma
// or at the end of its line, a value that starts with a double quote runs to the closing quote.
class ItemReader {
public:
    explicit ItemReader(QString text);
    // A settings file (code page 936, decodeGbkFile), of which at most SettingsFileMaxBytes are read.
    static std::optional<ItemReader> fromFile(const QString& path);
    // The settings files hold a few short values; anything past this is no setting of ours.
    static constexpr qint64 SettingsFileMaxBytes = 1 << 20;

    bool atEnd() const;
    // The next value; empty optional once everything has been read.
    std::optional<QString> next();
    // The next value read as a number through Val; fallback when nothing is left.
    double nextNumber(double fallback = 0);

private:
    QString text_;
    qsizetype pos_ = 0;
};

} // namespace platform
