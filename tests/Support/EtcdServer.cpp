/*
 * Runs a real etcd as a child process and watches its log to learn whether it came up. The
 * constructor makes up to three attempts, each with new ports and a folder of its own, and kills a
 * failed one before the next.
 */
#include "Support/EtcdServer.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include "Support/LoopbackServer.h"

namespace zorvan {
namespace {

std::string UrlOfFreePort() {
    // The temporary server gets a free port from the system and gives it up again at the end of
    // this statement.
    return LoopbackServer(LoopbackServer::Reply()).Url("");
}

}  // namespace

EtcdServer::EtcdServer() {
    // Another test may take a port between our finding it free and etcd's listening on it.
    for (const char* attempt : {"first", "second", "third"}) {
        if (TryToStart(temp_ / attempt)) return;
        Kill();
    }
    throw std::runtime_error("etcd did not start: " + ReadFile(temp_ / "third/log"));
}

void EtcdServer::Kill() {
    if (process_) process_->Signal(SIGKILL);
    // Leaves no process behind, so a second call, such as the destructor's after a test's own,
    // does nothing.
    process_.reset();
}

bool EtcdServer::TryToStart(const Path& folder) {
    url_ = UrlOfFreePort();
    const std::string peers = UrlOfFreePort();
    WriteFile(folder / "log", "");
    process_.emplace(std::vector<std::string>{
        "etcd", "--data-dir", folder / "data", "--unsafe-no-fsync", "--logger=zap", "--log-outputs", folder / "log",
        "--listen-client-urls", url_, "--advertise-client-urls", url_, "--listen-peer-urls", peers,
        "--initial-advertise-peer-urls", peers, "--initial-cluster", "default=" + peers, "--bcrypt-cost=4"});
    // A thousand looks 20 ms apart give etcd about 20 seconds; a fatal log entry ends the wait
    // early. On false the process is left for the caller to kill.
    for (int look = 0; look < 1000; ++look) {
        const std::string log = ReadFile(folder / "log");
        if (log.find("serving client traffic") != log.npos) return true;
        if (log.find("\"fatal\"") != log.npos) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace zorvan
