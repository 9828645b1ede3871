#pragma once

// Stands where the GUI thread's OLE initialisation would be. Nothing needs
// initialising on Linux; the object marks the scope for the code that relies on it.
class OleScope
{
public:
    OleScope() = default;
    ~OleScope() = default;
    OleScope(const OleScope &) = delete;
    OleScope &operator=(const OleScope &) = delete;
};
