// Any bytes decode; text read without a mark is written back byte for byte, only the
// line ends becoming CR LF.
#include "document/textfile.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Builds the expected writer output. Each CR, LF or CR LF pair becomes one CR LF, and a non-empty
// result gets a final CR LF. Example: "a\rb\n\r\n" gives "a\r\nb\r\n\r\n".
QByteArray withCrLfEnds(const QByteArray &bytes) {
    QByteArray out;
    out.reserve(bytes.size() + 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    if (!out.isEmpty() && !out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const textfile::Decoded decoded = textfile::decode(bytes);
    const textfile::Encoding out = textfile::writeEncodingFor(decoded.encoding);
    const auto encoded = textfile::encode(decoded.lines, out);
    const bool marked = decoded.encoding == textfile::Encoding::Utf8Bom ||
                        decoded.encoding == textfile::Encoding::Utf16LE ||
                        decoded.encoding == textfile::Encoding::Utf16BE;
    // Text decoded with a mark is not checked. Any other text must encode successfully and match
    // the expected bytes exactly.
    if (!marked && (!encoded || *encoded != withCrLfEnds(bytes)))
        std::abort();
    return 0;
}
