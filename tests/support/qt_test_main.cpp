// GoogleTest main with a QApplication, so widget tests can create windows. Every test runs
// under a watchdog: a modal window still open after a few seconds is closed and fails the
// test, so a test that drives exec() from a timer fails fast instead of hanging the run.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#endif

namespace {

// MIRVAK_MODAL_WATCHDOG_MS overrides the default; no test keeps a modal window open for long.
int СрокСторожа() {
    bool ok = false;
    const int мс = qEnvironmentVariableIntValue("MIRVAK_MODAL_WATCHDOG_MS", &ok);
    return ok && мс > 0 ? мс : 10000;
}

class СторожМодальных final : public testing::EmptyTestEventListener {
  public:
    СторожМодальных() {
        таймер_.setInterval(СрокСторожа());
        QObject::connect(&таймер_, &QTimer::timeout, [] { ЗакрытьМодальные(); });
    }
    void OnTestStart(const testing::TestInfo&) override { таймер_.start(); }
    void OnTestEnd(const testing::TestInfo&) override { таймер_.stop(); }

  private:
    static void ЗакрытьМодальные() {
        QWidget* окно = QApplication::activeModalWidget();
        if (!окно) return;
        ADD_FAILURE() << "a modal window (" << окно->metaObject()->className() << " «"
                      << окно->windowTitle().toStdString()
                      << "») was still open; the watchdog closed it";
        // done() ends exec() even where a dialog makes Escape and reject() do nothing.
        if (auto* диалог = qobject_cast<QDialog*>(окно))
            диалог->done(QDialog::Rejected);
        else
            окно->close();
    }
    QTimer таймер_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No sound card here: a widget that plays a sound plays it into nothing.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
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
    // Owned by GoogleTest's listener list from here on.
    testing::UnitTest::GetInstance()->listeners().Append(new СторожМодальных);
    return RUN_ALL_TESTS();
}
