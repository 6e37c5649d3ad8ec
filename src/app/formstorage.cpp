/*
 * Converts the main window's stored values between their text in the settings store and program
 * values: Booleans as words, the window placement as four integers plus a state word, and the
 * fixed table of stored check-mark names with their first-run defaults.
 */
#include "formstorage.h"

#include <QSettings>
#include <QStringList>

namespace formstorage {

QString boolText(bool value) { return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

bool readBool(const QVariant &stored, bool fallback) {
    // A missing value, or one that cannot become text, yields the caller's fallback.
    if (!stored.isValid() || !stored.canConvert<QString>())
        return fallback;
    static const QStringList yes = {"TRUE", "YES", "Y", "T", "TAK", "1"};
    static const QStringList no = {"FALSE", "NO", "N", "NIE", "0"};
    // Surrounding spaces and letter case are ignored, so " true " and "yes" both read as true; a
    // word on neither list, such as "maybe", gives the fallback.
    const QString word = stored.toString().trimmed().toUpper();
    if (yes.contains(word))
        return true;
    if (no.contains(word))
        return false;
    return fallback;
}

void writePlacement(QSettings &section, const Placement &placement) {
    section.setValue(QStringLiteral("Left"), placement.normalGeometry.x());
    section.setValue(QStringLiteral("Top"), placement.normalGeometry.y());
    section.setValue(QStringLiteral("Width"), placement.normalGeometry.width());
    section.setValue(QStringLiteral("Height"), placement.normalGeometry.height());
    section.setValue(QStringLiteral("WindowState"),
                     placement.maximised ? QStringLiteral("Maximized") : QStringLiteral("Normal"));
}

std::optional<Placement> readPlacement(const QSettings &section) {
    int values[4];
    const char *names[4] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // All four must be stored and convert to integers; the first one that does not makes the
        // whole placement unusable.
        values[i] = section.value(QString::fromLatin1(names[i])).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // A zero or negative size is refused too: Left=10, Top=20, Width=800, Height=0 gives nothing.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    Placement placement;
    placement.normalGeometry = QRect(values[0], values[1], values[2], values[3]);
    // Only the exact word that writePlacement writes counts as maximised; any other state, or
    // none, reads as normal.
    placement.maximised =
        section.value(QStringLiteral("WindowState")).toString() == QStringLiteral("Maximized");
    return placement;
}

const std::vector<StoredProperty> &storedProperties() {
    // Built once on the first call and shared by every caller after that.
    static const std::vector<StoredProperty> properties = {
        {QStringLiteral("Windowplacement1_Checked"), false},
        {QStringLiteral("Wordwrap1_Checked"), false},
        {QStringLiteral("Inactivepreviewtransparent1_Checked"), true},
        {QStringLiteral("Showprewiewwindowatstartup1_Checked"), true},
        {QStringLiteral("ShowNPCChatpreviewinSourceEditor1_Checked"), false},
        {QStringLiteral("Enableplugins1_Checked"), true},
        {QStringLiteral("LMDPluginManager1_AutoLoading"), true},
    };
    return properties;
}

} // namespace formstorage
