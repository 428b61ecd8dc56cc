#pragma once

#include <memory>

namespace wrenfall {

class AccountHost;
class IAdProvider;
class IPurchaseProvider;

/// Builds and owns this room: the hub client, the platform facade with its sign-in providers, and the desktop
/// stand-ins under them. They are reached as `KynManager::Instance` and `PlatformManager::Instance`, and drive
/// themselves from the next frame on.
class HubServices {
public:
    HubServices(AccountHost& host, IAdProvider& ads, IPurchaseProvider& purchases);
    ~HubServices();

private:
    struct Members;

    std::unique_ptr<Members> members;
};

} // namespace wrenfall
