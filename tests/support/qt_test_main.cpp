// GoogleTest main with a QApplication, so widget tests can create windows.
#include <QApplication>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef _WIN32
    // The narrow arguments are in the system's code page, which has no Cyrillic to spare for a
    // filter that names a test; the wide ones are whole.
    int wargc = 0;
    wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
    ::testing::InitGoogleTest(&wargc, wargv);
    LocalFree(wargv);
#else
    ::testing::InitGoogleTest(&argc, argv);
#endif
    return RUN_ALL_TESTS();
}
