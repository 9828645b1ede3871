#pragma once

// State the comparison views share with their window for the life of the process.
namespace CompareState {

// Set while the "Compare Image" window synchronises its views: a view then reports its
// zoom and rotation instead of applying them, and the window applies them to all views.
inline bool compareSyncActive = false;

} // namespace CompareState
