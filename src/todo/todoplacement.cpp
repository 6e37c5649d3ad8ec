#include "todoplacement.h"

#include "app/settingsstore.h"

#include <QSettings>

#include <limits>

namespace {

const QString kLeft = QStringLiteral("WndLeft");
const QString kTop = QStringLiteral("WndTop");
const QString kWidth = QStringLiteral("WndWidth");
const QString kHeight = QStringLiteral("WndHeight");

qint32 readValue(const QSettings &settings, const QString &name) {
    bool ok = false;
    const qlonglong value = settings.value(name).toLongLong(&ok);
    // The accepted range runs from the smallest signed to the largest unsigned 32-bit value.
    // Casting through quint32 folds the unsigned half back, so 4294967286 reads as -10.
    if (!ok || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<quint32>::max())
        return 0;
    return static_cast<qint32>(static_cast<quint32>(value));
}

int orDefaultEdge(qint32 value) {
    return value != 0 ? value : todoplacement::kDefaultEdge;
}

} // namespace

namespace todoplacement {

Placement read(const QSettings &settings) {
    Placement placement;
    placement.position = {orDefaultEdge(readValue(settings, kLeft)),
                          orDefaultEdge(readValue(settings, kTop))};
    placement.width = readValue(settings, kWidth);
    placement.height = readValue(settings, kHeight);
    return placement;
}

void write(QSettings &settings, QPoint position, QSize size) {
    settings.setValue(kLeft, position.x());
    settings.setValue(kTop, position.y());
    settings.setValue(kWidth, size.width());
    settings.setValue(kHeight, size.height());
    settingsstore::syncOrThrow(settings);
}

} // namespace todoplacement
