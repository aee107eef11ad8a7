// The currency update killed while it stores a reply, with a server on this machine in place of the
// rates service.

#include "killing/kill_cases.h"

#include "platform/desktop/folders.h"
#include "platform/tables/store.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>

namespace nb::killing {
namespace {

/// The currencies of each reply, with what each adds to the reply's number to make its rate.
const std::pair<const char*, double> quoted[] = {{"AED", 0}, {"EUR", 0.25}, {"GBP", 0.5}};

/// Answers every request with rates that it has not given before, on a thread of its own. A reply
/// numbered g quotes g plus each currency's step, so that a store holding half of one shows.
class RatesServer {
public:
    RatesServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_, 16);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach();
    }

    int port() const { return port_; }

private:
    [[noreturn]] void serve() {
        while (true) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            answer(connection);
            close(connection);
        }
    }

    void answer(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
            if (read <= 0)
                return;
            request.append(buffer, std::size_t(read));
        }
        const int generation = ++generation_;
        std::string body = "{\"generation\": " + std::to_string(generation) + ", \"rates\": {";
        for (const auto& [code, step] : quoted)
            body += std::string(code == quoted[0].first ? "" : ", ") + '"' + code +
                    "\": " + std::to_string(generation + step);
        body += "}}";
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        // A client killed meanwhile must not take this program with it.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> generation_ = 0;
};

void pointAtServer(const QString& root) {
    // It serves every case run by this program, so it lives as long as the program.
    static const RatesServer* const server = new RatesServer;
    const QString path = Folders::under(root, "numbrava").servicesFile();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(
        QString("[rates]\nhost = http://127.0.0.1:%1\nkey = kill-test\n").arg(server->port()).toUtf8());
}

/// The rates of the quoted currencies in a table, in their order.
std::vector<double> quotedRates(Table& table, const char* codeField, const char* rateField) {
    std::vector<double> rates(std::size(quoted), 0.0);
    const int code = table.fieldIndex(codeField);
    for (int number = 1; number <= table.count(); ++number) {
        for (std::size_t index = 0; index < std::size(quoted); ++index) {
            if (table.value(number, code).text().trimmed() == quoted[index].first && rates[index] == 0)
                rates[index] = table.value(number, table.fieldIndex(rateField)).number();
        }
    }
    return rates;
}

QStringList checkRates(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    Table& updated = store.table("UpdatedRates");
    const std::vector<double> first = quotedRates(store.table("CurrencyRates"), "cur_id", "conv_rate");
    const double generation = first[0];
    QStringList faults;
    for (std::size_t index = 0; index < std::size(quoted); ++index) {
        if (first[index] != generation + quoted[index].second)
            faults += QString("%1 is at %2 while AED is at %3")
                          .arg(quoted[index].first)
                          .arg(first[index])
                          .arg(generation);
    }
    if (quotedRates(store.table("CurrencyRates2"), "cur_id", "conv_rate") != first)
        faults += "the second list of rates differs from the first";
    std::vector<double> recorded = quotedRates(updated, "cur_id", "conv_rate");
    const QString reply = updated.value(1, updated.fieldIndex("response")).text();
    if (recorded != first || !reply.contains(QString("\"generation\": %1,").arg(generation)))
        faults += QString("the reply kept is not the one of the rates (%1)").arg(reply.left(40));
    if (updated.count() != 1 + std::ssize(quoted))
        faults += QString("the reply kept has %1 records").arg(updated.count());
    return faults;
}

} // namespace

KillCase ratesCase() {
    const QStringList opening{"@now 2027-01-02T09:30:00", "@open currencyconvertrt"};
    return {.name = "currency_update",
            .prepare = pointAtServer,
            .setUp = opening + QStringList{"@click oCurrencyConvert.Command1"},
            .action =
                [](int) {
                    return QStringList{"@wait 60000", "@click oCurrencyConvert.Command1"};
                },
            .opening = opening,
            .check = checkRates,
            .progress =
                [](const QString& root) {
                    Store store(workingFolder(root, "numbrava"));
                    return QString("AED at %1")
                        .arg(quotedRates(store.table("CurrencyRates"), "cur_id", "conv_rate")[0]);
                }};
}

} // namespace nb::killing
