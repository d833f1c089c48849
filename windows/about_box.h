// The about box: title, author and version lines, and a way to the system information tool.
#pragma once

#include "platform/sysinfo.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

class about : public QDialog {
  public:
    // Shows the box modally over `родитель` and destroys it when it closes.
    static void Показать(QWidget* родитель);

    // Finds the tool through the system's registry, files and PATH, and says so in a message box.
    explicit about(QWidget* parent = nullptr);
    // Finds the tool through `services` (tests pass fakes).
    about(QWidget* parent, SysInfo::Services services);
    ~about() override;

    void StartSysInfo();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct System;
    about(QWidget* parent, std::unique_ptr<System> system);
    void Построить();
    void Form_Load();

    std::unique_ptr<System> system_;
    std::optional<SysInfo::Services> services_;
};
