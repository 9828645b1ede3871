#pragma once

#include <QtGlobal>

class QString;

// Start-up operations of the program's entry point.

// The language decision: 0 when the user cancelled the first-run dialog, else the
// language index plus one. Migrates the former product's settings once.
int languageSettings();

// Rewrites the capillaroscopy database list of the main store after the migration.
void capiSettings();

// Installs the catalogues of the language at index (1 to 6); any other value installs none.
void installTranslators(int index);
// The language index the catalogues installed last belong to (0 English, none installed).
int installedLanguage();

// Stores the default folders the program writes to when the store names none, so that
// nothing lands beside the program: the live measurements folder in the user's documents,
// created here.
void storeDefaultFolders();

// Offered operations the entry point does not call.
bool hasSystemSettingsAccess();
void logFileMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
bool systemSettingsTransferPending();
void transferSystemSettings();
void setFontScaleFactor(int &argc, char **argv);

// Maps the font families the program names to the fonts this platform ships.
void installFontSubstitutions();
