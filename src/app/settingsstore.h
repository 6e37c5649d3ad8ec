#pragma once

#include <QSettings>

#include <memory>

// The one store of settings kept between runs: organisation "Quorrel", application
// "Scrollwright", everything under the group "1.011". On Linux this is an INI file
// in the user's configuration folder.
namespace settingsstore {

inline const QString kRootGroup = QStringLiteral("1.011");

// A settings object already inside the root group.
std::unique_ptr<QSettings> open();

// Raises UserError when the store reports that it could not be written.
void syncOrThrow(QSettings &settings);

} // namespace settingsstore
