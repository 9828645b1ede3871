// Feeds any bytes as a stored pattern table to the form reader an examination's table goes
// through when it is opened (the XML check, then the form builder), and stores an accepted
// table back as the examination does. Seed: the blank table of the resources.
#include "Capillaroscopy/Examination/PatternTableForm.h"

#include <QApplication>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        qFatal("%s", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char name[] = "pattern_table_fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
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
