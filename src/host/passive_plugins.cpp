// The file-system and notification plug-ins: registered, but the grants let the
// page call none of their commands, so they answer nothing themselves.

#include "host/plugin.hpp"

namespace vh::host {
namespace {

class FsPlugin : public Plugin {
public:
    std::string_view name() const override { return "fs"; }
};

class NotificationPlugin : public Plugin {
public:
    std::string_view name() const override { return "notification"; }
    std::string_view page_script() const override { return notification_page_script(); }
};

}  // namespace

std::unique_ptr<Plugin> make_fs_plugin() { return std::make_unique<FsPlugin>(); }
std::unique_ptr<Plugin> make_notification_plugin() { return std::make_unique<NotificationPlugin>(); }

}  // namespace vh::host
