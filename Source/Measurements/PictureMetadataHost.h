#pragma once

// What the picture metadata block needs of the window that shows the picture.
class PictureMetadataHost
{
public:
    virtual ~PictureMetadataHost() = default;

    // The current scene's next table row (new measurements are appended after it).
    virtual void setCurrentTableRow(int row) = 0;
    // The current scene's information-overlay flag.
    virtual bool informationOverlayShown() const { return false; }
    virtual void setInformationOverlayShown(bool shown) { (void)shown; }
    // Shows or hides the picture information overlay of the current scene.
    virtual void showInformationOverlay(bool shown) { (void)shown; }
    // The side menu's overlay button: drop the previous overlay command, then make the
    // information command the current one.
    virtual void disconnectOverlayAction() {}
    virtual void selectInformationCommand() {}
    // Counting panel: the six category totals from the table, and storing them.
    virtual void sumCategoryCounts() {}
    virtual void saveCountingValues() {}
};
