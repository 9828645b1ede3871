#pragma once

// A picture scene that can enhance its background's contrast (the measurement scene);
// the picture view forwards clahe() only to scenes that implement it.
class ClaheSceneInterface
{
public:
    virtual ~ClaheSceneInterface() = default;
    // Applies (on) or removes CLAHE contrast enhancement of the background picture.
    virtual void clahe(bool on) = 0;
};
