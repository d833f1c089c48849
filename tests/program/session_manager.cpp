// A session manager of the smallest kind, for the program tests: it listens on a local ICE
// socket, prints the address to give the game as SESSION_MANAGER, and, once the file named on
// its command line appears, asks every client to save itself (as a session that ends does),
// printing "saved" when each answers. It ends after 60 s at most.
// Usage: mirvak_session_manager TRIGGER_FILE
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Shared by the library's callbacks and the loop in main: Регистрация appends a client here,
// Закрыть blanks its slot, and the trigger step walks the list. Slots are blanked, not erased, so
// readers must skip null.
std::vector<SmsConn> клиенты;
// The accepted ICE connections that main polls. A slot turns null once its connection fails, so
// both loops over it test for null first.
std::vector<IceConn> связи;

Status Регистрация(SmsConn c, SmPointer, char*) {
    // The generated id is allocated by the library and belongs to this function, so it is freed
    // once the reply has been sent.
    char* id = SmsGenerateClientID(c);
    SmsRegisterClientReply(c, id);
    std::free(id);
    клиенты.push_back(c);
    std::printf("registered\n");
    // Output to a pipe is buffered in blocks, so without the flush a test reading it would not see
    // the line until the program ended.
    std::fflush(stdout);
    return 1;
}
void Интерактив(SmsConn c, SmPointer, int) {
    // Interaction is granted at once, with no queue to let clients take turns.
    SmsInteract(c);
}
void ИнтерактивГотов(SmsConn, SmPointer, Bool) {}
void Сохранено(SmsConn, SmPointer, Bool успех) {
    std::printf("saved %d\n", успех ? 1 : 0);
    std::fflush(stdout);
}
void Фаза2(SmsConn c, SmPointer) {
    SmsSaveYourselfPhase2(c);
}
// The callback owns both the properties and the array holding them. The contents are dropped,
// which is why Запрос reports none.
void Свойства(SmsConn, SmPointer, int n, SmProp** свойства) {
    for (int i = 0; i < n; ++i)
        SmFreeProperty(свойства[i]);
    std::free(свойства);
}
void Удалить(SmsConn, SmPointer, int n, char** имена) {
    for (int i = 0; i < n; ++i)
        std::free(имена[i]);
    std::free(имена);
}
void Запрос(SmsConn c, SmPointer) {
    SmsReturnProperties(c, 0, nullptr);
}
void Закрыть(SmsConn c, SmPointer, int n, char** причины) {
    SmFreeReasons(n, причины);
    // The pointer is blanked before SmsCleanUp frees the connection, otherwise the trigger step in
    // main could ask a dead client to save itself.
    for (auto& к : клиенты)
        if (к == c) к = nullptr;
    SmsCleanUp(c);
}

// Runs once for each new client. The mask tells the library which callbacks are filled in, so a
// callback added below needs its bit here too.
Status НовыйКлиент(SmsConn, SmPointer, unsigned long* маска, SmsCallbacks* к, char**) {
    *маска = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
             SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
             SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
             SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    *к = {};
    к->register_client.callback = Регистрация;
    к->interact_request.callback = Интерактив;
    к->interact_done.callback = ИнтерактивГотов;
    // A client's own request for a save is accepted and ignored; saves start from the trigger
    // file.
    к->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {};
    к->save_yourself_phase2_request.callback = Фаза2;
    к->save_yourself_done.callback = Сохранено;
    к->close_connection.callback = Закрыть;
    к->set_properties.callback = Свойства;
    к->delete_properties.callback = Удалить;
    к->get_properties.callback = Запрос;
    return 1;
}

Bool ЛюбойХост(char*) {
    return True;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirvak_session_manager TRIGGER_FILE\n");
        return 2;
    }
    char ошибка[256];
    // This registers the session protocol with ICE, so it has to come before any connection is
    // accepted.
    if (!SmsInitialize("mirvak-test-sm", "1.0", НовыйКлиент, nullptr, ЛюбойХост, sizeof ошибка,
                       ошибка)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", ошибка);
        return 1;
    }
    int слушателей = 0;
    IceListenObj* уши = nullptr;
    if (!IceListenForConnections(&слушателей, &уши, sizeof ошибка, ошибка)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", ошибка);
        return 1;
    }
    for (int i = 0; i < слушателей; ++i)
        IceSetHostBasedAuthProc(уши[i], ЛюбойХост);
    char* адрес = IceComposeNetworkIdList(слушателей, уши);
    // Printed once the sockets are listening, so whoever reads the address can start a client
    // straight away.
    std::printf("SESSION_MANAGER=%s\n", адрес);
    std::fflush(stdout);
    std::free(адрес);

    bool спрошено = false;
    const std::time_t конец = std::time(nullptr) + 60;
    while (std::time(nullptr) < конец) {
        fd_set читать;
        FD_ZERO(&читать);
        int наибольший = 0;
        for (int i = 0; i < слушателей; ++i) {
            const int fd = IceGetListenConnectionNumber(уши[i]);
            FD_SET(fd, &читать);
            if (fd > наибольший) наибольший = fd;
        }
        for (IceConn с : связи)
            if (с) {
                const int fd = IceConnectionNumber(с);
                FD_SET(fd, &читать);
                if (fd > наибольший) наибольший = fd;
            }
        // The 0.1 s limit lets the loop look for the trigger file and the deadline even when no
        // client speaks. It is set anew each turn because select may change it.
        timeval ждать{0, 100'000};
        if (select(наибольший + 1, &читать, nullptr, nullptr, &ждать) < 0) break;
        for (int i = 0; i < слушателей; ++i)
            if (FD_ISSET(IceGetListenConnectionNumber(уши[i]), &читать)) {
                IceAcceptStatus статус;
                IceConn с = IceAcceptConnection(уши[i], &статус);
                if (!с) continue;
                // Accepting only begins the handshake; messages are processed here until the
                // connection is accepted, refused or broken. A new connection was not in this
                // turn's set, so it is read from the next turn on.
                while (IceConnectionStatus(с) == IceConnectPending)
                    if (IceProcessMessages(с, nullptr, nullptr) == IceProcessMessagesIOError) break;
                if (IceConnectionStatus(с) == IceConnectAccepted) связи.push_back(с);
            }
        // Taken by reference, so that blanking a failed connection changes the list itself.
        for (IceConn& с : связи)
            if (с && FD_ISSET(IceConnectionNumber(с), &читать) &&
                IceProcessMessages(с, nullptr, nullptr) == IceProcessMessagesIOError) {
                IceCloseConnection(с);
                с = nullptr;
            }
        struct stat st {};
        // Asked a single time, of the clients registered by then. The caller should wait for
        // "registered" before creating the file, since a later client is not asked.
        if (!спрошено && stat(argv[1], &st) == 0) {
            спрошено = true;
            for (SmsConn к : клиенты)
                if (к) SmsSaveYourself(к, SmSaveBoth, False, SmInteractStyleNone, False);
        }
    }
    IceFreeListenObjs(слушателей, уши); // and with them the socket files
    return 0;
}
