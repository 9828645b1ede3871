#pragma once

#include <QStringList>

// The additional patient fields the capillaroscopy preferences define: up to seven titles,
// each with a "show" box, in the group "Capillaroscopy" of the main settings store.
namespace AdditionalFieldSettings {

const int fieldCount = 7;

// The titles of the fields whose title is set and whose box is ticked, by field number.
// The new-patient dialog, the Patient Manager's search list and the search all use it, so
// a field the user can fill in is a field the user can search.
QStringList shownTitles();

} // namespace AdditionalFieldSettings
