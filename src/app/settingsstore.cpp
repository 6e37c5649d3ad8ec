/*
 * Opens the INI settings store already inside the root group, and flushes it, turning a failed
 * write into a UserError that names the file.
 */
#include "settingsstore.h"

#include "app/usererror.h"

namespace settingsstore {

std::unique_ptr<QSettings> open() {
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("Quorrel"),
                                                QStringLiteral("Scrollwright"));
    settings->beginGroup(kRootGroup);
    return settings;
}

void syncOrThrow(QSettings &settings) {
    // sync writes pending changes; status then tells whether that write failed.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw UserError(QStringLiteral("The settings could not be written to \"%1\".")
                            .arg(settings.fileName()));
    }
}

} // namespace settingsstore
