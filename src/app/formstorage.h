#pragma once

#include <QRect>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class QSettings;

// What the main window keeps between runs, in its section "MainForm" of the settings
// store: its placement and a few check marks, each value named after the component,
// an underscore and the property.
namespace formstorage {

inline const QString kSection = QStringLiteral("MainForm");

// Booleans are stored as "TRUE"/"FALSE"; reading also takes the other usual words.
QString boolText(bool value);
// The stored word as a Boolean, or `fallback` when it is missing or unreadable.
bool readBool(const QVariant &stored, bool fallback);

struct Placement {
    QRect normalGeometry; // position and size while not maximised
    bool maximised = false;
};
void writePlacement(QSettings &section, const Placement &placement);
// Nothing when no usable placement is stored.
std::optional<Placement> readPlacement(const QSettings &section);

// The stored properties with their first-run defaults.
struct StoredProperty {
    QString name; // e.g. "Wordwrap1_Checked"
    bool firstRunDefault;
};
const std::vector<StoredProperty> &storedProperties();

} // namespace formstorage
