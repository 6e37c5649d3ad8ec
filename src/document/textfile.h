#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Reads and writes every text file of the program: dialog pages, ToDo companions
// and search histories. A UTF-8 or UTF-16 byte-order mark selects that encoding;
// otherwise the system codec (UTF-8 here) reads the bytes. Bytes that are not valid
// in the system codec are read as Windows-1252, byte for byte, so that a legacy file
// round-trips unchanged. Lines split at CR LF, lone CR and lone LF; every written
// line ends with CR LF.
namespace textfile {

enum class Encoding {
    System,      // no mark; the system codec (UTF-8 on Linux)
    Windows1252, // legacy single-byte text that the system codec cannot read
    Utf8Bom,     // read only: written back in the system codec
    Utf16LE,     // read only: selected by its mark
    Utf16BE,
};

struct Decoded {
    QStringList lines;
    Encoding encoding = Encoding::System;
};

// Decodes raw file bytes. Never fails: every byte sequence gives some text.
Decoded decode(const QByteArray &bytes);

// Splits text at CR LF, lone CR and lone LF. A final line break ends the last
// line rather than starting an empty one; an empty text gives no lines.
QStringList splitLines(QStringView text);

// The encoding a file read in `read` is written back in. Marked Unicode files are
// written in the system codec without the mark; legacy files keep their code page.
Encoding writeEncodingFor(Encoding readEncoding);

// Encodes lines, each followed by CR LF. Returns nothing when the encoding cannot
// hold a character; `badChar` then receives the first such character's position in
// the joined text.
std::optional<QByteArray> encode(const QStringList &lines, Encoding encoding,
                                 qsizetype *badChar = nullptr);

struct ReadResult {
    bool ok = false;
    Decoded content;
    QString error; // set when !ok
};
ReadResult read(const QString &path);

// Writes atomically: the target is replaced only by a complete new file.
// Returns an empty string on success, otherwise the reason for the failure.
QString write(const QString &path, const QStringList &lines, Encoding encoding);

} // namespace textfile
