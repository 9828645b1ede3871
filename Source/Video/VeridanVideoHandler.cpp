#include "Video/VeridanVideoHandler.h"

int VeridanVideoHandler::getFrameWidth() const
{
    return 0;
}

int VeridanVideoHandler::getFrameHeight() const
{
    return 0;
}
