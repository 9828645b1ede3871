// Capture controller, frame grabber, frame ring and live-frame processing.

#include <QApplication>
#include <QStandardPaths>

// These are declared by hand, without a header, so a changed parameter list shows up when linking,
// not when compiling.
int runFrameProcessingTests(int argc, char **argv);
int runFrameRingTests(int argc, char **argv);
int runLensCorrectionTests(int argc, char **argv);
int runGrabberBackEndTests(int argc, char **argv);
int runCaptureControllerTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Failure counts are added up, so a failing suite does not keep the later ones from running.
    int failures = 0;
    failures += runFrameProcessingTests(argc, argv);
    failures += runFrameRingTests(argc, argv);
    failures += runLensCorrectionTests(argc, argv);
    failures += runGrabberBackEndTests(argc, argv);
    failures += runCaptureControllerTests(argc, argv);
    return failures;
}
