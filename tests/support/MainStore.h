#pragma once

#include "App/VeridanCustom.h"

#include <QSettings>

#include <memory>

namespace TestSupport {

// The program's main settings store in the current (temporary) home, read afresh.
inline std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

} // namespace TestSupport
