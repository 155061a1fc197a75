/*
 * Checks the network time query against a real chronyd on loopback and against a port that stays
 * silent. SilentServer lets the system pick a free port; the first test takes that number,
 * releases the socket and starts chronyd on it. Listens has to succeed before the query is sent,
 * since a request sent before the socket is bound would be lost. Both helpers release what they
 * hold in their destructors, so a failed assertion leaves no process or socket behind.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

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
        // The port stays zero, which asks the system for a free one; getsockname then tells which
        // it chose.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    // A copy would close the same socket a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() { close(m_Socket); }

private:
    int m_Socket;
};

/// A chronyd in the foreground on a loopback port, answering as soon as this is made, ended and waited for
/// when this is gone.
class Chronyd {
public:
    explicit Chronyd(int port) : m_Port(port) {
        // chronyd is told to run as the user who runs the test, so it has no need to switch to
        // another account.
        const std::string user = getpwuid(getuid())->pw_name;
        // It leaves the machine's clock alone (-x), stays in the foreground (-n), and ends by itself should
        // this test not end it (-t).
        const std::vector<std::string> words = {"/usr/sbin/chronyd",
                                                "-n",
                                                "-x",
                                                "-U",
                                                "-u",
                                                user,
                                                "-t",
                                                "30",
                                                "-l",
                                                "/dev/null",
                                                fmt::format("port {}", port),
                                                fmt::format("bindaddress {}", kLoopback),
                                                fmt::format("allow {}", kLoopback),
                                                "local stratum 8",
                                                "cmdport 0",
                                                "bindcmdaddress /",
                                                fmt::format("pidfile {}", m_Folder / "pid")};
        std::vector<char*> arguments;
        // The pointers borrow from `words`, which must stay unchanged until the process is
        // started. The list ends with a null pointer, as a program's arguments must.
        for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
        arguments.push_back(nullptr);
        // With the pid at zero, Listens returns false and the destructor has nothing to end.
        if (posix_spawn(&m_Pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) m_Pid = 0;
    }
    Chronyd(const Chronyd&) = delete;
    Chronyd& operator=(const Chronyd&) = delete;
    ~Chronyd() {
        // Needed before kill, because a pid of zero would send the signal to this test's own
        // process group.
        if (m_Pid <= 0) return;
        kill(m_Pid, SIGTERM);
        waitpid(m_Pid, nullptr, 0);
    }

    /// Waits until its socket is bound, which it is before it reads any request; false when it has ended.
    bool Listens() {
        const std::string wanted = fmt::format("{:08X}:{:04X}", htonl(INADDR_LOOPBACK), m_Port);
        while (m_Pid > 0) {
            // Zero means that it still runs. Otherwise it has ended and been collected, and the
            // pid is cleared so that the destructor doesn't signal a number that may belong to
            // another process by then.
            if (waitpid(m_Pid, nullptr, WNOHANG) != 0) {
                m_Pid = 0;
                break;
            }
            std::ifstream table("/proc/net/udp");
            // Takes the first two words of a line and skips the rest. The table's heading is read
            // the same way and matches nothing.
            for (std::string slot, local; table >> slot >> local;) {
                if (local == wanted) return true;
                table.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

private:
    // Outlives the destructor's body, so the folder is removed after chronyd has ended.
    ScratchFolder m_Folder;
    int m_Port;
    pid_t m_Pid = 0;
};

TEST(TimeServer, TheClockReadsARealChronyd) {
    // The temporary server is gone at the end of this statement, which leaves its port to chronyd.
    const int port = SilentServer().port;
    Chronyd server(port);
    ASSERT_TRUE(server.Listens());

    UdpClock clock;
    const UtcTime before = clock.Now();
    const std::optional<UtcTime> time = QueryNetworkTime(clock, kLoopback, port);
    const UtcTime after = clock.Now();

    ASSERT_TRUE(time);
    // chronyd serves this machine's own time, so the answer must lie between the two readings,
    // with a second to spare on either side.
    EXPECT_GE(*time, before - 1s);
    EXPECT_LE(*time, after + 1s);
}

TEST(TimeServer, ASilentOneIsGivenUpAfterThreeSeconds) {
    const SilentServer server;
    UdpClock clock;
    const auto start = steady_clock::now();
    EXPECT_FALSE(QueryNetworkTime(clock, kLoopback, server.port));
    // A little under three seconds, to leave room for how the waiting is rounded.
    EXPECT_GE(steady_clock::now() - start, 2900ms);
}

}  // namespace
