// Feeds any bytes as a stored pattern table to the form reader an examination's table goes
// through when it is opened (the XML check, then the form builder), and stores an accepted
// table back as the examination does. Seed: the blank table of the resources.
#include "Capillaroscopy/Examination/PatternTableForm.h"

#include "FuzzApplication.h"

#include <QApplication>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication<QApplication>("pattern_table_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString reason;
    const std::unique_ptr<QWidget> table(
        PatternTableForm::load(QByteArray(reinterpret_cast<const char *>(data), int(size)), &reason));
    if (!table) {
        if (reason.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    PatternTableForm::save(table.get());
    return 0;
}
