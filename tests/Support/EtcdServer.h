#pragma once

#include <optional>
#include <string>

#include "Support/ChildProcess.h"
#include "Support/TempFolder.h"

namespace zorvan {

/// An empty etcd on free ports of this machine. It is ready when the constructor returns.
class EtcdServer {
public:
    EtcdServer();
    ~EtcdServer() { Kill(); }

    const std::string& Url() const { return url_; }
    /// Ends it at once, as a power cut would.
    void Kill();

private:
    bool TryToStart(const Path& folder);

    TempFolder temp_;
    std::string url_;
    std::optional<ChildProcess> process_;
};

}  // namespace zorvan
