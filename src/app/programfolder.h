#pragma once

#include <QString>

// The folder of the running executable, with a trailing slash. The img gallery, the
// artwork and the data folder are looked up there.
QString programFolder();

// Whether `folder` is where the install rules put the program (".../lib/scrollwright/").
// An installed program writes nothing into its own folder: per-user data goes to the
// user's data location instead.
bool isInstalledLayout(const QString &folder);
