#pragma once

#include <QString>

// The folder of the running executable, with a trailing slash. The img gallery, the
// artwork and the data folder are looked up there.
QString programFolder();
