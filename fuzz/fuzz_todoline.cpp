// Any companion line decodes; an item written by the store reads back as it was.
#include "todo/todoline.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const TodoItem item = todoline::decode(line);
    TodoItem normalised = item;
    if (normalised.priority > 2)
        normalised.priority = 1; // written as "normal"
    const TodoItem again = todoline::decode(todoline::encode(normalised));
    if (!(again == normalised))
        std::abort();
    return 0;
}
