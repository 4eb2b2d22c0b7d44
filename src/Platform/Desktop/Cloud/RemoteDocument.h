#pragma once

#include <string_view>

#include "Platform/Services/RemoteValues.h"

namespace zorvan::platform {

/// Remote values from one JSON object at an https:, http: or file: address. Without an address there are none.
/// A member that is no text reads as its JSON, so a model can be given as an object.
class RemoteDocument : public RemoteValues {
public:
    explicit RemoteDocument(std::string address);

    void SetDefaults(Texts defaults) override;
    void SetDeveloperMode(bool on) override;
    void Fetch(float cacheSeconds, Completion<> done) override;
    void Activate() override;
    std::vector<std::string> Keys() const override;
    RemoteValue Value(const std::string& key) const override;

private:
    void Download(Completion<std::string> done) const;
    Result<> Receive(const Result<std::string>& document);

    std::string address_;
    Texts defaults_, activated_;
    std::optional<Texts> fetched_;
    std::int64_t fetchedAtTicks_ = 0;
};

}  // namespace zorvan::platform
