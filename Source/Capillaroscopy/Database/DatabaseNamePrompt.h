#pragma once

#include <QString>

// The "Create Database" form of the capillaroscopy module: one line for the name of a new
// database, OK and Cancel. Application-modal, without parent, the module's logo.
namespace DatabaseNamePrompt {

// The typed name; accepted tells whether the user pressed OK.
QString ask(bool *accepted);

} // namespace DatabaseNamePrompt
