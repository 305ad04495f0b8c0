// The Linux provider: accepts the namespaces that have a Linux counterpart and
// hands each query to the area functions that know it.
#include <algorithm>
#include <cctype>

#include "platform/linux/wmi_queries.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::wmi {
namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

class LinuxConnection : public Connection {
public:
    LinuxConnection(Namespace ns, std::string root) : ns_(ns), root_(std::move(root)) {}

    QueryResult query(std::string_view wql) override {
        if (auto answer = answer_hardware_query(ns_, wql, root_)) return std::move(*answer);
        if (auto answer = answer_monitor_query(ns_, wql, root_)) return std::move(*answer);
        return QueryResult::failure(invalid_query_text(wql));
    }

private:
    Namespace ns_;
    std::string root_;
};

class LinuxClient : public Client {
public:
    explicit LinuxClient(std::string root) : root_(std::move(root)) {}

    Connect connect(std::string_view name_space) override {
        std::optional<Namespace> ns;
        if (same_ignoring_case(name_space, "ROOT\\CIMV2")) ns = Namespace::cimv2;
        else if (same_ignoring_case(name_space, "root\\wmi")) ns = Namespace::wmi;
        if (!ns) return {nullptr, invalid_namespace_text(name_space)};
        // An empty root means "the system's", read at connection time so the
        // harness and tests can point it elsewhere through the environment.
        return {std::make_unique<LinuxConnection>(*ns, root_.empty() ? system_root() : root_), ""};
    }

private:
    std::string root_;
};

}  // namespace

std::unique_ptr<Client> make_linux_wmi(std::string root) { return std::make_unique<LinuxClient>(std::move(root)); }

Client& system_wmi() {
    static LinuxClient client{""};
    return client;
}

}  // namespace vh::platform::wmi
