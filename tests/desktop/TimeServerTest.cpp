#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/UdpClock.h"
#include "frame/NetworkTime.h"
#include "support/Shell.h"

using namespace std::chrono;

namespace {

constexpr const char* kLoopback = "127.0.0.1";

/// Holds a port on loopback and answers nothing.
class SilentServer {
public:
    int port = 0;

    SilentServer() : m_Socket(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() { close(m_Socket); }

private:
    int m_Socket;
};

TEST(TimeServer, TheClockReadsARealChronyd) {
    const ScratchFolder folder;
    const int port = SilentServer().port;
    // It leaves the machine's clock alone (-x), and ends by itself should this test not end it (-t).
    ASSERT_TRUE(RunShell(fmt::format(
        "/usr/sbin/chronyd -x -U -u \"$(id -un)\" -t 30 -l /dev/null 'port {}' 'bindaddress {}' 'allow {}' "
        "'local stratum 8' 'cmdport 0' 'bindcmdaddress /' 'pidfile {}'",
        port, kLoopback, kLoopback, folder / "pid")));

    UdpClock clock;
    const UtcTime before = clock.Now();
    const std::optional<UtcTime> time = QueryNetworkTime(clock, kLoopback, port);
    const UtcTime after = clock.Now();
    EXPECT_TRUE(RunShell(fmt::format("kill \"$(cat '{}')\"", folder / "pid")));

    ASSERT_TRUE(time);
    EXPECT_GE(*time, before - 1s);
    EXPECT_LE(*time, after + 1s);
}

TEST(TimeServer, ASilentOneIsGivenUpAfterThreeSeconds) {
    const SilentServer server;
    UdpClock clock;
    const auto start = steady_clock::now();
    EXPECT_FALSE(QueryNetworkTime(clock, kLoopback, server.port));
    EXPECT_GE(steady_clock::now() - start, 2900ms);
}

}  // namespace
