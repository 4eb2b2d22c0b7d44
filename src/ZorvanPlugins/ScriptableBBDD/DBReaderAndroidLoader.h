#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Platform/FileSystem.h"

namespace zorvan {

/// Copies a database from an address to a file.
class DBReaderAndroidLoader : public Component {
public:
    /// Gives up any copy in progress. Only a successful response is written; `callback` runs either way.
    void CopyBBDD(std::string url_path, Path dest_path, Action callback);

private:
    Routine Copy(std::string url, Path destination, Action callback);
};

}  // namespace zorvan
