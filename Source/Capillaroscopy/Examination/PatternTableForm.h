#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class DEZDocument;
class QWidget;

// The pattern examination table as form XML: the blank table of the resources, a table
// stored with an examination, and the XML stored back. Stored tables come from databases
// of any origin, so their XML is checked before the form builder sees it: within 2 MB,
// at most 64 elements deep, no document type, and only plain widgets (QWidget, QFrame,
// QGroupBox, QLabel, QLineEdit), layouts and spacers; no custom widgets, plugins,
// connections, actions or pictures. Designer plugins are never loaded.
namespace PatternTableForm {

constexpr int maxStoredBytes = 2 * 1024 * 1024;
constexpr int maxDepth = 64;

QString resourcePath();

// True when xml may be loaded; else false with the reason in *reason.
bool isAcceptable(const QByteArray &xml, QString *reason = nullptr);
// A new widget tree without parent (the caller owns it), or null with the reason.
QWidget *load(const QByteArray &xml, QString *reason = nullptr);
// The blank count-layout table of the resources; null when the resource cannot be read.
QWidget *loadBlank();
// The form XML of form (root widget included), as the examination stores it.
QByteArray save(QWidget *form);

// Opening an examination's table: the blank table goes into document; a stored
// count-layout table is copied into it, any other stored table replaces it; a refused
// or unreadable stored table leaves the blank one and is logged. Then the header texts.
void loadInto(DEZDocument &document, const QByteArray &stored, const QStringList &header);

} // namespace PatternTableForm
