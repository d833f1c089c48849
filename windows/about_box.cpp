// The about box: title, author and version lines, and a way to the system information tool.
#include "windows/about_box.h"

#include "dialogs/classic_dialog.h"
#include "dialogs/line_reading.h"

#include "core/twips.h"
#include "version.h"
#include "windows/pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <cmath>

namespace {

int Пикс(int твипы) {
    return ВПиксели(твипы);
}

// Position and size are converted separately, so the right edge is the converted left plus the
// converted width. At 15 twips to a pixel, a 540-twip square becomes 36 pixels.
QRect Твипы(int x, int y, int ширина, int высота) {
    return QRect(Пикс(x), Пикс(y), Пикс(ширина), Пикс(высота));
}

// Starts a program detached from the game, so that it outlives the box and needs no waiting.
class ЗапускQt final : public SysInfo::ProgramStarter {
  public:
    bool Start(const std::string& program, const std::vector<std::string>& args) override {
        QStringList аргументы;
        for (const auto& a : args)
            аргументы << QString::fromLocal8Bit(a.data(), static_cast<qsizetype>(a.size()));
        // The arguments go as a list, not one command line, so an argument containing spaces stays
        // a single argument. The result tells the caller whether the process started.
        return QProcess::startDetached(
            QString::fromLocal8Bit(program.data(), static_cast<qsizetype>(program.size())),
            аргументы);
    }
};

} // namespace

// Holds the objects that the services built in the constructor are given. `system_` is declared
// before `services_` and is therefore destroyed after it; keep that order.
struct about::System {
    std::unique_ptr<Registry::Access> реестр = Registry::SystemRegistry();
    ЗапускQt запуск;
};

about::about(QWidget* parent) : about(parent, std::make_unique<System>()) {}

// Runs after the public constructor has created the System. The parameter is empty once moved
// from, so the body must go through `system_`.
about::about(QWidget* parent, std::unique_ptr<System> system)
    : QDialog(parent), system_(std::move(system)) {
#ifdef _WIN32
    // Windows starts only the tool its registry names.
    std::string путьПоиска;
    std::vector<std::string> средства;
#else
    std::string путьПоиска = SysInfo::SystemSearchPath();
    std::vector<std::string> средства = SysInfo::LocalToolNames();
#endif
    // The optional lets the services be built here, once the platform's search path and tool names
    // are known. The callback captures `this` to make the box the message's parent.
    services_.emplace(SysInfo::Services{
        *system_->реестр, SysInfo::SystemFiles(), system_->запуск,
        [this] {
            ВыполнитьМодально(
                new QMessageBox(QMessageBox::NoIcon, QCoreApplication::translate("about", "Мирвак"),
                                QCoreApplication::translate(
                                    "about", "System Information Is Unavailable At This Time"),
                                QMessageBox::Ok, this),
                [](QMessageBox&) { return 0; });
        },
        std::move(путьПоиска), std::move(средства)});
    Построить();
}

// `system_` stays null on this path, so whatever the given services refer to must be kept alive by
// the caller for as long as the box.
about::about(QWidget* parent, SysInfo::Services services) : QDialog(parent) {
    services_.emplace(std::move(services));
    Построить();
}

// Defined here because destroying the unique_ptr needs the complete System, which the header only
// declares.
about::~about() = default;

// Both constructors call this last, after filling `services_`, so the button can't reach an empty
// optional.
void about::Построить() {
    setWindowTitle(QCoreApplication::translate("about", "О программе 'Мирвак'"));
    // CustomizeWindowHint drops the default title bar controls, leaving just the ones named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const QRect клиент = Твипы(2340, 1935, 5730, 3555);
    const QScreen* экран =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // The client area's corner, as the other windows place theirs; move() would place the frame.
    setGeometry(клиент.translated(экран ? экран->geometry().topLeft() : QPoint()));
    setFixedSize(клиент.size());

    // A picture box with the 3D border of its kind: 2 pixels round the 32 × 32 icon.
    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setGeometry(Твипы(240, 240, 540, 540));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(QPixmap::fromImage(ЗначокПрограммы()));
    // A label takes no focus by default; without this the picture would be skipped in the tab
    // order set below.
    picIcon->setFocusPolicy(Qt::TabFocus);
    picIcon->setAccessibleName(QCoreApplication::translate("about", "Значок Мирвака"));

    QPalette чёрный = palette();
    чёрный.setColor(QPalette::WindowText, Qt::black);
    // Each label is a child of the box, which deletes it; the member pointers don't own anything.
    auto надпись = [this](const char* имя, const QString& текст, QRect место) {
        auto* l = new QLabel(текст, this);
        l->setObjectName(имя);
        l->setGeometry(место);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    lblTitle = надпись("lblTitle", QCoreApplication::translate("about", "Quillmoor 2001"),
                       Твипы(1050, 240, 3885, 480));
    lblTitle->setPalette(чёрный);
    // Placeholder text, replaced when Form_Load runs at the end of construction.
    lblVersion = надпись("lblVersion", "Version ", Твипы(1050, 780, 3885, 225));
    lblDescription =
        надпись("lblDescription", QCoreApplication::translate("about", "Автор: Команда Мирвак"),
                Твипы(1050, 1125, 3885, 330));
    lblDescription->setPalette(чёрный);

    cmdOK = new QPushButton(QCoreApplication::translate("about", "OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(Твипы(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QCoreApplication::translate("about", "&System Info..."), this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setGeometry(Твипы(4260, 3075, 1245, 345));

    // Escape rejects and Enter presses the default button: both close, as OK does.
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    // Each call puts the second widget after the first, giving OK, picture, System Info.
    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    cmdOK->setFocus();
    ЧитатьСтрелками(this, {lblTitle, lblVersion, lblDescription});
    Form_Load();
}

void about::Form_Load() {
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in major, minor,
    // patch order, and a translation must keep all three markers.
    lblVersion->setText(QCoreApplication::translate("about", "Version %1.%2.%3")
                            .arg(MIRVAK_VERSION_MAJOR)
                            .arg(MIRVAK_VERSION_MINOR)
                            .arg(MIRVAK_VERSION_PATCH));
}

// Dereferences the optional unchecked, relying on every constructor having filled it.
void about::StartSysInfo() {
    SysInfo::StartSysInfo(*services_);
}

void about::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The etched separator: a grey line with a 2-pixel white one just below it.
    QPainter p(this);
    // A QRect made from two points includes both corners: equal y values give one row, and the -1
    // keeps the right edge exclusive.
    p.fillRect(QRect(QPoint(Пикс(90), Пикс(2445)), QPoint(Пикс(5654) - 1, Пикс(2445))),
               QColor(0x80, 0x80, 0x80));
    // With 2460 twips at pixel 164, this covers rows 164 and 165, directly under the grey row 163.
    p.fillRect(QRect(QPoint(Пикс(105), Пикс(2460)), QPoint(Пикс(5654) - 1, Пикс(2460) + 1)),
               Qt::white);
}

void about::Показать(QWidget* родитель) {
    ПоказатьМодально<about>(родитель);
}
