#pragma once

namespace acornaut {

/// Points to a device, or to none. A copy points to none: a copy of the game must be neither heard nor saved.
template <class Device>
class DeviceLink {
public:
    explicit DeviceLink(Device* device) : device_(device) {}
    DeviceLink(const DeviceLink&) {}
    DeviceLink& operator=(const DeviceLink&) = delete;

    explicit operator bool() const { return device_ != nullptr; }
    Device* operator->() const { return device_; }

private:
    Device* device_ = nullptr;
};

}  // namespace acornaut
