/*
 * Converts between raw file bytes and lists of lines. decode picks the encoding from a byte-order
 * mark, or from whether the system codec accepts the bytes, and otherwise falls back to a
 * Windows-1252 table that maps every byte; splitLines then cuts the text. encode joins the lines
 * with CR LF and converts them back, reporting the first character the target encoding cannot
 * hold. read and write add the file access, and write replaces the target through QSaveFile.
 */
#include "textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace textfile {
namespace {

// Windows-1252 for 0x80..0x9F. The five bytes the code page leaves undefined map to
// the C1 control with the same value, as Latin-1 does, so every byte survives.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte becomes exactly one UTF-16 unit, so the text has as many characters as there are bytes
// and no input can fail: byte 0x41 stays 'A', and byte 0x85 takes entry 5 of the table.
QString decodeCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// Reverses decodeCp1252. Characters below 0x80 and from 0xA0 to 0xFF are written as the same byte;
// any other character is looked up in the table and written as 0x80 plus its index. A character
// found nowhere stops the whole conversion.
std::optional<QByteArray> encodeCp1252(QStringView text, qsizetype *badChar) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = static_cast<char>(u);
            continue;
        }
        // Linear search over the 32 entries; the C1 controls kept in the table are found here as
        // well, so they round-trip as their own byte.
        const auto *hit = std::find(kCp1252High.begin(), kCp1252High.end(), u);
        if (hit == kCp1252High.end()) {
            if (badChar)
                *badChar = i;
            return std::nullopt;
        }
        *out++ = static_cast<char>(0x80 + (hit - kCp1252High.begin()));
    }
    return bytes;
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes, bool *valid) {
    // Stateless, and all bytes are passed in one call, so a sequence cut off at the end counts as
    // an error rather than being held back for more input.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

} // namespace

// Example: "a\r\nb\rc\n" gives "a", "b", "c", while "a\r\r" gives "a" and an empty line, since
// only an LF directly after a CR joins it.
QStringList splitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is the final line; a trailing break adds nothing, and an empty
    // text gives an empty list.
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

Decoded decode(const QByteArray &bytes) {
    Decoded result;
    QByteArrayView view(bytes);
    // The UTF-8 byte-order mark: its three bytes are skipped before decoding.
    if (view.startsWith("\xEF\xBB\xBF")) {
        result.encoding = Encoding::Utf8Bom;
        bool valid = false;
        QString text = decodeWith(QStringConverter::Utf8, view.sliced(3), &valid);
        if (!valid) { // a mark followed by legacy bytes: keep the bytes, not replacements
            result.encoding = Encoding::Windows1252;
            // The whole view, mark included, is decoded, so the mark's three bytes become the
            // first three characters of the first line.
            text = decodeCp1252(view);
        }
        result.lines = splitLines(text);
        return result;
    }
    if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        // The first byte tells the byte order. The UTF-16 text is not checked for validity.
        const bool le = view[0] == '\xFF';
        result.encoding = le ? Encoding::Utf16LE : Encoding::Utf16BE;
        result.lines = splitLines(
            decodeWith(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, view.sliced(2),
                       nullptr));
        return result;
    }
    bool valid = false;
    // An invalid sequence anywhere sends the whole file to Windows-1252, not just the bad bytes.
    QString text = decodeWith(QStringConverter::System, view, &valid);
    if (!valid) {
        result.encoding = Encoding::Windows1252;
        text = decodeCp1252(view);
    }
    result.lines = splitLines(text);
    return result;
}

Encoding writeEncodingFor(Encoding readEncoding) {
    // Utf8Bom, Utf16LE, Utf16BE and System all map to System.
    return readEncoding == Encoding::Windows1252 ? Encoding::Windows1252 : Encoding::System;
}

std::optional<QByteArray> encode(const QStringList &lines, Encoding encoding,
                                 qsizetype *badChar) {
    // The exact size of the joined text: {"ab", "c"} gives 4 + 3 = 7 characters, "ab\r\nc\r\n". An
    // empty list gives empty bytes.
    qsizetype total = 0;
    for (const QString &line : lines)
        total += line.size() + 2;
    QString joined;
    joined.reserve(total);
    for (const QString &line : lines) {
        joined += line;
        joined += u"\r\n";
    }
    if (encoding == Encoding::Windows1252)
        return encodeCp1252(joined, badChar);

    QStringEncoder encoder(QStringConverter::System, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(joined);
    if (encoder.hasError()) { // lone surrogates cannot be written in UTF-8
        if (badChar) {
            *badChar = 0;
            // Skips well-formed surrogate pairs and stops at the first lone surrogate. If none is
            // found, badChar stays 0.
            for (qsizetype i = 0; i < joined.size(); ++i) {
                const QChar c = joined[i];
                if (c.isHighSurrogate() && i + 1 < joined.size() && joined[i + 1].isLowSurrogate()) {
                    ++i;
                    continue;
                }
                if (c.isSurrogate()) {
                    *badChar = i;
                    break;
                }
            }
        }
        return std::nullopt;
    }
    return bytes;
}

ReadResult read(const QString &path) {
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll can return partial data when reading fails, so the device error is checked
    // afterwards.
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.content = decode(bytes);
    result.ok = true;
    return result;
}

QString write(const QString &path, const QStringList &lines, Encoding encoding) {
    qsizetype bad = -1;
    const std::optional<QByteArray> bytes = encode(lines, encoding, &bad);
    if (!bytes) {
        // bad is 0-based and is shown 1-based.
        return QStringLiteral("The text holds a character that the file's encoding (%1) cannot "
                              "store, at character %2.")
            .arg(encoding == Encoding::Windows1252 ? QStringLiteral("Windows-1252")
                                                   : QStringLiteral("UTF-8"))
            .arg(bad + 1);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(*bytes) != bytes->size()) {
        // The reason is read before cancelling. After cancelWriting the target file stays as it
        // was.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // Only commit replaces the target with the new file.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace textfile
