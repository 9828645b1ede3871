// The camera layer (simulator and V4L2 provider), the contrast filter and the camera-library
// back end of the frame grabber.

#include <QApplication>

int runCameraLayerTests(int argc, char **argv);
int runCameraBackEndTests(int argc, char **argv);
int runCameraPropertiesTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runCameraLayerTests(argc, argv);
    failures += runCameraBackEndTests(argc, argv);
    failures += runCameraPropertiesTests(argc, argv);
    return failures;
}
