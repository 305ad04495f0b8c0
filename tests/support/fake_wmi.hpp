#pragma once
// A scripted management-query client for tests. Answers are keyed by namespace
// (any case) and exact query text; a namespace that was never scripted fails to
// connect and a query that was never scripted fails, as the real layer does.
//
//   FakeWmi wmi;
//   wmi.answer("ROOT\\CIMV2", "SELECT Name FROM Win32_Processor", {{{"Name", "AMD Ryzen 5 7600X"}}});
//   wmi.fail_connect("root\\wmi", "access denied");

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wmi.hpp"

namespace vh::test {

class FakeWmi : public platform::wmi::Client {
public:
    using Row = platform::wmi::Row;

    FakeWmi();

    // Lets the namespace connect even when it has no scripted query.
    FakeWmi& open_namespace(const std::string& name_space);
    FakeWmi& fail_connect(const std::string& name_space, std::string error);
    // Queues one answer; repeated runs take the queued answers in turn and
    // repeat the last one.
    FakeWmi& answer(const std::string& name_space, const std::string& wql, std::vector<Row> rows);
    FakeWmi& fail_query(const std::string& name_space, const std::string& wql, std::string error);

    // How often the query ran, and how often the namespace was connected to.
    int runs(const std::string& name_space, const std::string& wql) const;
    int connections(const std::string& name_space) const;

    platform::wmi::Connect connect(std::string_view name_space) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace vh::test
