/*
 * Holds one process-wide pointer to the installed services, null until install() sets it.
 */
#include "View/SceneServices.h"

namespace {
SceneServices *installedServices = nullptr;
}

SceneServices *SceneServices::current()
{
    return installedServices;
}

void SceneServices::install(SceneServices *services)
{
    installedServices = services;
}
